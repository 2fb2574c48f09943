#!/usr/bin/env python3
"""Writes the weapon, projectile and effect templates into assets/templates/ from the tables below, and points
the catalogue's weapon level lists, weapon pickup and splasher sprites at them.

One weapon template per weapon id and fighter level (0 ... game.playerMaxLevel). Each level scales the kind's
level-0 numbers by its row of LEVEL_GROWTH, so a kind keeps its character and gets stronger with the level:
more damage, a quicker trigger, more ammunition, a little more range. Run it after changing a number and
commit its output:

    python3 tools/weapons/weapon_templates.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
LEVELS = 5  # game.playerMaxLevel + 1

# damage, fire rate, ammunition and range factors per level.
LEVEL_GROWTH = [
    {"damages": 1.00, "fireRate": 1.00, "ammo": 1.00, "range": 1.00},
    {"damages": 1.20, "fireRate": 1.08, "ammo": 1.15, "range": 1.05},
    {"damages": 1.45, "fireRate": 1.16, "ammo": 1.30, "range": 1.10},
    {"damages": 1.75, "fireRate": 1.25, "ammo": 1.50, "range": 1.15},
    {"damages": 2.10, "fireRate": 1.35, "ammo": 1.75, "range": 1.20},
]

# Level-0 values of each kind. ammo -1 is infinite. speed is the highest authored bullet speed for the
# Sniper (the tunnelling tests use it). "extra" holds the kind's own fields.
WEAPONS = [
    ("Pistol", "Pistol", dict(fireRate=3.0, damages=10, speed=11.0, ammo=-1, range=7.0, speedAffect=0.0,
                              default=True, bullet="Bullet")),
    ("Uzi", "Uzi", dict(fireRate=9.0, damages=5, speed=13.0, ammo=120, range=6.0, speedAffect=0.2,
                        bullet="Bullet")),
    ("Shotgun", "Shotgun", dict(fireRate=1.4, damages=12, speed=10.0, ammo=30, range=4.5, speedAffect=-0.2,
                                bullet="Bullet", extra={"m_angle": 14.0})),
    ("BouncingGun", "BouncingGun", dict(fireRate=2.5, damages=12, speed=9.0, ammo=60, range=14.0,
                                        speedAffect=0.0, bullet="Bouncing")),
    ("DualGun", "DualGun", dict(fireRate=3.5, damages=9, speed=12.0, ammo=80, range=7.0, speedAffect=0.0,
                                bullet="Bullet", heavyBullet="BoxDestroyer", extra={"m_spacing": 0.16})),
    ("RocketLauncher", "RocketLauncher", dict(fireRate=0.8, damages=35, speed=7.0, ammo=12, range=8.0,
                                              speedAffect=-0.4, grenade="Rocket")),
    ("FourWayGun", "FourWayGun", dict(fireRate=3.0, damages=9, speed=10.0, ammo=80, range=6.0,
                                      speedAffect=0.0, bullet="Bullet", extra={"m_sideShotFreq": 3.0})),
    ("Gatling", "Gatling", dict(fireRate=2.0, damages=6, speed=14.0, ammo=200, range=7.5, speedAffect=-0.6,
                                bullet="Bullet", extra={"m_angle": 9.0, "m_minFireRate": 2.0,
                                                        "m_maxFireRate": 11.0, "m_fireRateGrowth": 2.5})),
    ("Lazer", "Lazer", dict(fireRate=1.0, damages=40, speed=0.0, ammo=8, range=6.5, speedAffect=-0.2,
                            beam="LazerBeam")),
    ("Sniper", "Sniper", dict(fireRate=0.9, damages=45, speed=30.0, ammo=15, range=14.0, speedAffect=-0.3,
                              bullet="Piercing")),
    ("Splasher", "Splasher", dict(fireRate=1.2, damages=14, speed=8.0, ammo=25, range=5.5, speedAffect=0.0,
                                  bullet="Splasher")),
    ("MissileLauncher", "MissileLaucher", dict(fireRate=1.0, damages=25, speed=6.5, ammo=14, range=30.0,
                                               speedAffect=-0.3, bullet="Missile")),
]

# Gatling spin ceiling grows with the level as well.
GATLING_MAX_GROWTH = [1.0, 1.08, 1.16, 1.25, 1.35]


def obj(id_, name, components=None, parent=None, **extra):
    o = {"id": id_, "name": name}
    if parent is not None:
        o["parent"] = parent
    o.update(extra)
    if components:
        o["components"] = components
    return o


def comp(type_, **fields):
    c = {"type": type_}
    if fields:
        c["fields"] = fields
    return c


def write(relative, document):
    path = ASSETS / relative
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=1) + "\n")


def sprite(path, layer="Effects", order=0, **fields):
    return comp("SpriteRenderer", m_sprite=path, m_sortingLayer=layer, m_sortingOrder=order, **fields)


def sound_source(clips, play_on_awake=False, loop=False):
    return [comp("AudioSource", m_playOnAwake=False, m_loop=loop, m_outputGroup="SFX", m_volume=0.8),
            comp("CustomAudioSource", m_audioClips=clips, m_playOnAwake=play_on_awake, m_minDistance=4,
                 m_maxDistance=18)]


# --- effects ---------------------------------------------------------------------------------------------

def effects():
    write("templates/effects/Impact.json", {"objects": [
        obj(1, "Impact", [sprite("sprites/effects/impact_0.svg", order=5), comp("Effect"),
                          comp("AutoDestroy", m_time=0.15)], scale=[0.6, 0.6])]})
    write("templates/effects/Explosion.json", {"objects": [
        obj(1, "Explosion", [sprite("sprites/effects/explosion_1.svg", order=6), comp("Effect"),
                             comp("AutoDestroy", m_time=0.35)]
            + sound_source(["sounds/world/explosion_0.wav", "sounds/world/explosion_1.wav"], play_on_awake=True))]})


# --- projectiles -----------------------------------------------------------------------------------------

# Flying shots are drawn larger than their art's native size so they read at the match camera's distance
# (a 20-pixel bullet is barely a speck there); their colliders keep the sizes given.
SHOT_ART_SCALE = 1.6


def projectile(name, kind, art, radius, extra_fields=None, shadow=True, extra_objects=None, layer_fields=None):
    fields = {"m_renderer": {"ref": 2}, "m_explosionParticlePrefab": "templates/effects/Impact.json"}
    if shadow:
        fields["m_shadow"] = {"ref": 3}
    fields.update(extra_fields or {})
    objects = [
        obj(1, name, [comp("Rigidbody2D", m_bodyType="Dynamic", m_mass=0.05, m_fixedRotation=True,
                           m_collisionDetection="Continuous"),
                      comp("CircleCollider2D", m_isTrigger=True, m_radius=radius),
                      comp(kind, **fields)], layer="Projectile", **(layer_fields or {})),
        obj(2, "Sprite", [sprite(f"sprites/projectiles/{art}.svg", order=4)], parent=1, position=[0, 0.25],
            scale=[SHOT_ART_SCALE, SHOT_ART_SCALE]),
    ]
    if shadow:
        objects.append(obj(3, "Shadow", [sprite("sprites/projectiles/bullet_shadow.svg", order=1,
                                                m_color=[1, 1, 1, 0.6])], parent=1,
                           scale=[SHOT_ART_SCALE, SHOT_ART_SCALE]))
    objects += extra_objects or []
    write(f"templates/projectiles/{name}.json", {"objects": objects})


def projectiles():
    projectile("Bullet", "Bullet", "bullet", 0.08)
    projectile("Piercing", "PiercingBullet", "piercing", 0.1)
    projectile("Bouncing", "BouncingBullet", "bouncing", 0.1, {"m_radius": 0.1})
    projectile("BoxDestroyer", "BoxDestroyerBullet", "box_destroyer", 0.1)
    projectile("Rocket", "RocketBullet", "rocket", 0.12,
               {"m_radius": 1.3, "m_explosionPrefab": "templates/effects/Explosion.json"})
    projectile("Splasher", "SplasherBullet", "splasher", 0.12,
               {"m_radius": 1.0, "m_explosionPrefab": "templates/projectiles/SplashPuddle.json",
                "m_ennemyColor": [1.0, 0.55, 0.45, 1.0]})
    projectile("Missile", "MissileBullet", "missile", 0.12,
               {"m_angle": 35.0, "m_detectionRadius": 7.0, "m_maxLifeTime": 6.0,
                "m_explosionPrefab": "templates/effects/Explosion.json"})
    # The beam: a dynamic trigger body so its tip also touches the body-less boxes; moved by its weapon.
    write("templates/projectiles/LazerBeam.json", {"objects": [
        obj(1, "LazerBeam", [comp("Rigidbody2D", m_bodyType="Dynamic", m_mass=0.05, m_fixedRotation=True),
                             comp("CircleCollider2D", m_isTrigger=True, m_radius=0.15),
                             comp("LazerBullet", m_renderer={"ref": 2}, m_collider={"ref": 1},
                                  m_graphicPivot={"ref": 3})], layer="Projectile"),
        obj(2, "Body", [sprite("sprites/projectiles/lazer_body.svg", order=4, m_drawMode="Sliced",
                               m_size=[1, 0.6])], parent=1),
        obj(3, "Origin", [sprite("sprites/projectiles/lazer_origin.svg", order=5)], parent=1),
    ]})
    write("templates/projectiles/SplashPuddle.json", {"objects": [
        obj(1, "SplashPuddle", [comp("Rigidbody2D", m_bodyType="Dynamic", m_mass=1, m_fixedRotation=True),
                                comp("CircleCollider2D", m_isTrigger=True, m_radius=0.9),
                                comp("DamageAoe", m_lifeTime=5.0, m_renderer={"ref": 2},
                                     m_ennemyColor=[1.0, 0.55, 0.45, 0.9])], layer="Projectile"),
        obj(2, "Puddle", [sprite("sprites/effects/splash_0.svg", layer="Default", order=-5,
                                 m_color=[1, 1, 1, 0.85])], parent=1),
    ]})


# --- weapons ---------------------------------------------------------------------------------------------

def weapon(kind, sound_name, base, level):
    g = LEVEL_GROWTH[level]
    ammo = base["ammo"] if base["ammo"] < 0 else int(round(base["ammo"] * g["ammo"]))
    fields = {
        "m_level": level,
        "m_fireRate": round(base["fireRate"] * g["fireRate"], 3),
        "m_damages": int(round(base["damages"] * g["damages"])),
        "m_bulletSpeed": base["speed"],
        "m_maxAmmo": ammo,
        "m_isDefaultWeapon": bool(base.get("default", False)),
        "m_playerSpeedAffect": base["speedAffect"],
        "m_range": round(base["range"] * g["range"], 3),
        "m_audioSource": {"ref": 1},
    }
    bullet = base.get("heavyBullet") if level >= 3 and base.get("heavyBullet") else base.get("bullet")
    if bullet:
        fields["m_bullet"] = f"templates/projectiles/{bullet}.json"
    if base.get("grenade"):
        fields["m_grenadeBulletPrefab"] = f"templates/projectiles/{base['grenade']}.json"
    if base.get("beam"):
        fields["m_lazerBulletPrefab"] = f"templates/projectiles/{base['beam']}.json"
    extra = dict(base.get("extra", {}))
    if kind == "Gatling":
        extra["m_maxFireRate"] = round(extra["m_maxFireRate"] * GATLING_MAX_GROWTH[level], 3)
    fields.update(extra)
    components = sound_source([f"sounds/weapons/{sound_name}.wav"]) + [comp(kind, **fields)]
    return {"objects": [obj(1, f"{kind}{level}", components)]}


def weapons():
    paths = []
    for kind, sound_name, base in WEAPONS:
        levels = []
        for level in range(LEVELS):
            relative = f"templates/weapons/{kind}{level}.json"
            write(relative, weapon(kind, sound_name, base, level))
            levels.append(relative)
        paths.append(levels)
    return paths


def pickup():
    write("templates/collectibles/CollectibleWeapon.json", {"objects": [
        obj(1, "CollectibleWeapon", [comp("CircleCollider2D", m_isTrigger=True, m_radius=0.3),
                                     comp("Weapon", m_renderer={"ref": 2}, m_outlineRenderer={"ref": 3})],
            tag="Weapon", layer="Collectible"),
        obj(2, "Sprite", [sprite("sprites/pickups/weapons/Pistol.svg", layer="Default", order=2)], parent=1),
        obj(3, "Outline", [sprite("sprites/pickups/weapons/Pistol_outline.svg", layer="Default", order=1)],
            parent=1),
    ]})


def catalogue(level_paths):
    path = ASSETS / "catalogue/GameAssets.json"
    document = json.loads(path.read_text())
    for entry, levels in zip(document["weapons"], level_paths):
        entry["levels"] = levels
    document["collectibleWeapon"] = "templates/collectibles/CollectibleWeapon.json"
    document["splasherSprites"] = [f"sprites/effects/splash_{i}.svg" for i in range(3)]
    path.write_text(json.dumps(document, indent=2, ensure_ascii=False) + "\n")


def main():
    effects()
    projectiles()
    pickup()
    catalogue(weapons())


if __name__ == "__main__":
    main()
