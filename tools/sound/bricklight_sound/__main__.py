"""Regenerates every sound clip under resources/Sounds."""
from .clips import all_clips
from .synth import write

if __name__ == "__main__":
    clips = all_clips()
    for path, samples in clips.items():
        write(samples, path)
    print(f"sound: {len(clips)} clips done")
