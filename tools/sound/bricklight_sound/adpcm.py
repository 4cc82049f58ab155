"""IMA ADPCM WAV files: four bits a sample, a quarter of 16-bit PCM, which SDL reads as it reads PCM.

Each block starts with its first sample and step index, then packs the rest two to a byte, low
nibble first. The decoder here is the one SDL follows; the encoder predicts with it, so the two
never drift apart.
"""
import struct

import numpy as np

STEPS = [7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 19, 21, 23, 25, 28, 31, 34, 37, 41, 45, 50, 55, 60, 66, 73, 80, 88, 97,
         107, 118, 130, 143, 157, 173, 190, 209, 230, 253, 279, 307, 337, 371, 408, 449, 494, 544, 598, 658, 724, 796,
         876, 963, 1060, 1166, 1282, 1411, 1552, 1707, 1878, 2066, 2272, 2499, 2749, 3024, 3327, 3660, 4026, 4428,
         4871, 5358, 5894, 6484, 7132, 7845, 8630, 9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350,
         22385, 24623, 27086, 29794, 32767]
INDEX_CHANGE = [-1, -1, -1, -1, 2, 4, 6, 8]
FORMAT_IMA_ADPCM = 0x11


def _decode(code, predictor, index):
    """The next sample and step index after one four-bit code."""
    step = STEPS[index]
    diff = step >> 3
    if code & 4:
        diff += step
    if code & 2:
        diff += step >> 1
    if code & 1:
        diff += step >> 2
    predictor = predictor - diff if code & 8 else predictor + diff
    predictor = max(-32768, min(32767, predictor))
    index = max(0, min(88, index + INDEX_CHANGE[code & 7]))
    return predictor, index


def _encode_block(pcm, index):
    """One block's bytes for the samples `pcm` (ints), starting at step `index`; and the index after it."""
    predictor = int(pcm[0])
    out = bytearray(struct.pack("<hBB", predictor, index, 0))
    codes = []
    for sample in pcm[1:]:
        diff = int(sample) - predictor
        code = 8 if diff < 0 else 0
        diff = abs(diff)
        step = STEPS[index]
        for bit in (4, 2, 1):
            if diff >= step:
                code |= bit
                diff -= step
            step >>= 1
        predictor, index = _decode(code, predictor, index)
        codes.append(code)
    if len(codes) % 2:
        codes.append(0)
    for low, high in zip(codes[0::2], codes[1::2]):
        out.append(low | (high << 4))
    return bytes(out), index


def write(samples, full, rate, block_samples):
    """Writes `samples` (floats in -1..1) as IMA ADPCM in blocks of `block_samples` (odd), which
    must divide their number: a loop then ends on a whole block."""
    pcm = np.clip(np.round(samples * 32767), -32767, 32767).astype(np.int64)
    assert block_samples % 2 == 1 and len(pcm) % block_samples == 0, "whole blocks only"
    align = 4 + (block_samples - 1) // 2
    data, index = bytearray(), 0
    for start in range(0, len(pcm), block_samples):
        block, index = _encode_block(pcm[start:start + block_samples], index)
        data += block
    fmt = struct.pack("<HHIIHHHH", FORMAT_IMA_ADPCM, 1, rate, rate * align // block_samples, align, 4, 2, block_samples)
    fact = struct.pack("<I", len(pcm))
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"fact" + struct.pack("<I", 4) + fact
    body += b"data" + struct.pack("<I", len(data)) + bytes(data)
    with open(full, "wb") as f:
        f.write(b"RIFF" + struct.pack("<I", len(body)) + body)


def read(full):
    """(rate, samples in -1..1) of an IMA ADPCM file written by `write`."""
    with open(full, "rb") as f:
        raw = f.read()
    chunks, at = {}, 12
    while at + 8 <= len(raw):
        name, size = raw[at:at + 4], struct.unpack("<I", raw[at + 4:at + 8])[0]
        chunks[name] = raw[at + 8:at + 8 + size]
        at += 8 + size + (size & 1)
    tag, _, rate, _, align, bits, _, block_samples = struct.unpack("<HHIIHHHH", chunks[b"fmt "][:20])
    assert tag == FORMAT_IMA_ADPCM and bits == 4
    data, out = chunks[b"data"], []
    for start in range(0, len(data), align):
        block = data[start:start + align]
        predictor, index = struct.unpack("<hB", block[:3])
        out.append(predictor)
        for byte in block[4:]:
            for code in (byte & 15, byte >> 4):
                if len(out) % block_samples == 0:
                    break
                predictor, index = _decode(code, predictor, index)
                out.append(predictor)
    return rate, np.array(out, dtype=np.float64) / 32768
