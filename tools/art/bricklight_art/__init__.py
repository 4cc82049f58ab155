"""Generators of every picture the game loads."""
