#!/usr/bin/env python3
"""Shows a screenshot as people with red-green colour blindness see it, to check that every cue the game
draws (the player against the bots, each pickup kind) differs by shape as well as by colour.

    python3 tools/accessibility/colour_vision.py shot.png      # writes shot.deuteranopia.png, shot.protanopia.png

The simulation is the Machado, Oliveira and Fernandes (2009) matrix for full-strength dichromacy, applied
to linear RGB with ImageMagick's colour matrix (the `convert` of Debian's imagemagick package).
"""
import pathlib
import subprocess
import sys

# Rows give the output red, green and blue from the input's.
MATRICES = {
    'deuteranopia': ((0.367322, 0.860646, -0.227968),
                     (0.280085, 0.672501, 0.047413),
                     (-0.011820, 0.042940, 0.968881)),
    'protanopia': ((0.152286, 1.052583, -0.204868),
                   (0.114503, 0.786281, 0.099216),
                   (-0.003882, -0.048116, 1.051998)),
}


def simulate(source: pathlib.Path, kind: str) -> pathlib.Path:
    target = source.with_suffix(f'.{kind}.png')
    matrix = ' '.join(f'{value:.6f}' for row in MATRICES[kind] for value in row)
    subprocess.run(['convert', str(source), '-colorspace', 'RGB', '-color-matrix', matrix,
                    '-colorspace', 'sRGB', str(target)], check=True)
    return target


def main(arguments: list[str]) -> int:
    if not arguments:
        print(__doc__.strip(), file=sys.stderr)
        return 2
    for name in arguments:
        source = pathlib.Path(name)
        if not source.is_file():
            print(f'colour_vision: no such picture: {source}', file=sys.stderr)
            return 2
        for kind in MATRICES:
            print(simulate(source, kind))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
