#!/usr/bin/env python3
"""Writes the power-up templates (one per kind and level), the power-up pickup, and the catalogue's power-up
prefabs and HUD colours.

    python3 tools/powerups/powerup_templates.py

A power-up template is the kind's behaviour with its effect values for that level and, as a child, the
aura drawn on the floor under the fighter while it lasts. The shield's resistance stays below the smallest
whole hit in the data (a larger reduction would heal).
"""
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
sys.path.insert(0, str(ROOT.parent / "tools" / "props"))
from prop_templates import ART_SCALE, pickup, sprite, write  # noqa: E402

LEVELS = 4
# The aura reaches well past the fighter's own ring (drawn over it), so its colour shows around the ring.
AURA_SCALE = ART_SCALE * 1.2

# Catalogue order (the power-up id); the behaviour, the aura colour (the HUD keys its entries by it) and the
# effect values per level.
KINDS = [
    ("SpeedUp", "SpeedPowerUp", "#56b4e9", lambda n: {"m_bonusSpeed": [0.7, 0.9, 1.1, 1.4][n]}),
    ("FireRateUp", "FireRatePowerUp", "#d55e00", lambda n: {"m_fireRateMultBonus": [0.3, 0.4, 0.5, 0.6][n]}),
    ("PickupMagnet", "PickupMagnet", "#cc79a7",
     lambda n: {"m_effectRadius": [2.5, 3.0, 3.5, 4.0][n], "m_attractionForce": [3.0, 3.5, 4.0, 4.5][n]}),
    ("Shield", "Shield", "#0072b2", lambda n: {"m_damageResistance": [1.0, 2.0, 3.0, 4.0][n]}),
    ("PickupMultiplier", "PickupMultiplier", "#f0e442", lambda n: {"m_multiplier": 2}),
    ("InfiniteAmmo", "InfiniteAmmo", "#009e73", lambda n: {}),
    ("Vampirisme", "Vampirisme", "#a3243b", lambda n: {"m_stealRatio": [0.1, 0.15, 0.2, 0.25][n]}),
]


def level_template(kind, behaviour, values):
    root = {"id": 1, "name": f"{kind}PowerUp", "components": [{"type": behaviour, "fields": values}]}
    aura = sprite(2, "Aura", 1, f"sprites/effects/aura_{kind}.svg", [0, 0], 5, layer="Background")
    aura["scale"] = [AURA_SCALE, AURA_SCALE]
    return {"objects": [root, aura]}


def collectible():
    art = [sprite(3, "Sprite", 2, "sprites/pickups/powerups/SpeedUp.svg", [0, 0.15], 1)]
    write("templates/collectibles/CollectiblePowerUp.json",
          pickup("CollectiblePowerUp", "PowerUp", "PowerUp", {"type": "PowerUp", "m_renderer": {"ref": 3}}, art,
                 "animations/pickups/Pickup.controller.json", radius=0.3))


def catalogue():
    path = ROOT / "catalogue" / "GameAssets.json"
    assets = json.loads(path.read_text())
    for entry, (kind, behaviour, colour, values) in zip(assets["powerUps"], KINDS):
        entry["gfxs"]["UIColor"] = colour
        for n in range(LEVELS):
            template = f"templates/powerups/{kind}_{n}.json"
            write(template, level_template(kind, behaviour, values(n)))
            entry["levels"][n]["prefab"] = template
    assets["collectiblePowerUp"] = "templates/collectibles/CollectiblePowerUp.json"
    path.write_text(json.dumps(assets, indent=2, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    collectible()
    catalogue()
