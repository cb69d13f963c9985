#!/usr/bin/env python3
"""Prints the advance widths of a TrueType font for the characters a report prints,
in thousandths of the em, as C++ table rows."""
import struct, sys

def tables(data):
    num = struct.unpack('>H', data[4:6])[0]
    out = {}
    for i in range(num):
        tag, _, off, length = struct.unpack('>4sIII', data[12 + 16 * i:28 + 16 * i])
        out[tag.decode()] = (off, length)
    return out

def widths(path, codes):
    data = open(path, 'rb').read()
    t = tables(data)
    head = t['head'][0]
    units = struct.unpack('>H', data[head + 18:head + 20])[0]
    hhea = t['hhea'][0]
    nmetrics = struct.unpack('>H', data[hhea + 34:hhea + 36])[0]
    hmtx = t['hmtx'][0]
    cmap = t['cmap'][0]
    n = struct.unpack('>H', data[cmap + 2:cmap + 4])[0]
    sub = None
    for i in range(n):
        pid, eid, off = struct.unpack('>HHI', data[cmap + 4 + 8 * i:cmap + 12 + 8 * i])
        if pid == 3 and eid == 1:
            sub = cmap + off
    assert struct.unpack('>H', data[sub:sub + 2])[0] == 4
    segx2 = struct.unpack('>H', data[sub + 6:sub + 8])[0]
    seg = segx2 // 2
    ends = struct.unpack('>%dH' % seg, data[sub + 14:sub + 14 + segx2])
    starts_off = sub + 16 + segx2
    starts = struct.unpack('>%dH' % seg, data[starts_off:starts_off + segx2])
    deltas = struct.unpack('>%dh' % seg, data[starts_off + segx2:starts_off + 2 * segx2])
    ro_off = starts_off + 2 * segx2
    ranges = struct.unpack('>%dH' % seg, data[ro_off:ro_off + segx2])

    def glyph(c):
        for i in range(seg):
            if starts[i] <= c <= ends[i]:
                if ranges[i] == 0:
                    return (c + deltas[i]) & 0xFFFF
                addr = ro_off + 2 * i + ranges[i] + 2 * (c - starts[i])
                g = struct.unpack('>H', data[addr:addr + 2])[0]
                return (g + deltas[i]) & 0xFFFF if g else 0
        return 0

    def advance(g):
        g = min(g, nmetrics - 1)
        return struct.unpack('>H', data[hmtx + 4 * g:hmtx + 4 * g + 2])[0]

    out = []
    for c in codes:
        g = glyph(c)
        if g:
            out.append((c, round(advance(g) * 1000 / units)))
    return out

codes = list(range(0x20, 0x7F)) + list(range(0xA0, 0x180)) + [
    0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2026, 0x202F, 0x20AC]
folder = '/usr/share/fonts/truetype/liberation2/'
regular = dict(widths(folder + 'LiberationSans-Regular.ttf', codes))
bold = dict(widths(folder + 'LiberationSans-Bold.ttf', codes))
rows = [c for c in codes if c in regular and c in bold]
for c in rows:
    print('    {0x%04X, %d, %d},' % (c, regular[c], bold[c]))
