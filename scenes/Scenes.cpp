// Registers the game's scenes and templates with the engine.
