"""Regenerates every sound clip under resources/Sounds."""
from .clips import all_clips, loops
from .synth import write, write_loop

if __name__ == "__main__":
    clips = all_clips()
    for path, samples in clips.items():
        write(samples, path)
    looped = loops()
    for path, (samples, rate) in looped.items():
        write_loop(samples, path, rate)
    print(f"sound: {len(clips)} clips and {len(looped)} loops done")
