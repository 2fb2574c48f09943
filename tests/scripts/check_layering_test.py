"""check-layering over a small tree that breaks each rule once: it must fail and name each offending line,
and pass once they are gone."""
import pathlib
import subprocess
import sys
import tempfile

CHECKER = sys.argv[1]

TREE = {
    'engine/physics/PhysicsWorld.h': '#pragma once\n// Engine::PhysicsWorld. Engine-internal.\n#include <box2d/box2d.h>\n',
    'engine/core/Clean.h': '#pragma once\n#include <vector>\n',
    'engine/core/Leaky.cpp': '#include "engine/core/Clean.h"\n#include "game/core/GameManager.h"\n',
    'game/core/GameManager.h': '#pragma once\n#include "engine/core/Clean.h"\n',
    'game/entities/Shooter.cpp': '#include <vector>\n  #include <SDL2/SDL.h>\n#include <unicode/unistr.h>\n',
    'game/entities/Body.cpp': '#include "engine/physics/PhysicsWorld.h"\n',
}
EXPECTED = [
    'engine/core/Leaky.cpp:2: #include "game/core/GameManager.h"',
    'game/entities/Shooter.cpp:2: #include <SDL2/SDL.h>',
    'game/entities/Shooter.cpp:3: #include <unicode/unistr.h>',
    'game/entities/Body.cpp:1: #include "engine/physics/PhysicsWorld.h"',
]


def run(root):
    return subprocess.run([sys.executable, CHECKER, str(root)], capture_output=True, text=True)


with tempfile.TemporaryDirectory() as folder:
    root = pathlib.Path(folder)
    for name, text in TREE.items():
        (root / name).parent.mkdir(parents=True, exist_ok=True)
        (root / name).write_text(text)
    broken = run(root)
    assert broken.returncode == 1, broken
    for line in EXPECTED:
        assert line in broken.stdout, f'missing {line!r} in:\n{broken.stdout}'
    assert 'include(s) cross the layers' in broken.stdout and broken.stdout.count('\n  ') == len(EXPECTED), broken.stdout
    for name in ('engine/core/Leaky.cpp', 'game/entities/Shooter.cpp', 'game/entities/Body.cpp'):
        (root / name).unlink()
    clean = run(root)
    assert clean.returncode == 0 and clean.stdout == '', clean
print('check-layering catches each rule and passes a clean tree')
