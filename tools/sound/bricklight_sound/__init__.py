"""Generators of the game's sound clips."""
