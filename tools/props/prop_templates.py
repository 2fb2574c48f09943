#!/usr/bin/env python3
"""Writes the pickup and prop templates and their animations (coins, hearts, the weapon pickup, boxes, chests).

    python3 tools/props/prop_templates.py

Pickups bob on the floor and blink for their last BLINK_SECONDS (the "Disapear" clip), whose end calls the
pickup's Destroy. Boxes show their damage look by the int "State" and shake on the trigger "Hit"; a broken box
leaves its debris for a moment. Chests pulse on the trigger "AddCoin" and glow while the bool "Full" holds.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
ART_SCALE = 100.0 / 128.0  # art is drawn at 128 px per unit; sprites read at 100
BLINK_SECONDS = 2.4
BLINK_PERIOD = 0.2


def write(path, document):
    target = ROOT / path
    target.parent.mkdir(parents=True, exist_ok=True)
    target.write_text(json.dumps(document, indent=1) + "\n")


def ground_offset(height_px, ground_px):
    """Local y that puts a sprite's ground row (in its own pixels, from the top) on the object's origin."""
    return round((height_px / 2 - ground_px) / 128.0 * -1.0, 4)


def sprite(object_id, name, parent, path, position, order, layer="Default"):
    return {"id": object_id, "name": name, "parent": parent, "position": position,
            "scale": [ART_SCALE, ART_SCALE],
            "components": [{"type": "SpriteRenderer",
                            "fields": {"m_sprite": path, "m_sortingLayer": layer, "m_sortingOrder": order}}]}


# --- Pickup animations ------------------------------------------------------------------------------------------

def pickup_clips(folder, art_paths):
    bob = {"path": "Art", "component": "Transform", "field": "position.y", "interpolation": "smooth",
           "keys": [[0, 0.0], [0.6, 0.07], [1.2, 0.0]]}
    write(f"animations/{folder}/Idle.clip.json", {"length": 1.2, "loop": True, "curves": [bob]})
    keys = []
    t = 0.0
    visible = True
    while t < BLINK_SECONDS - 1e-6:
        alpha = 1.0 if visible else 0.25
        keys.append([round(t, 3), [1, 1, 1, alpha]])
        keys.append([round(t + BLINK_PERIOD - 0.01, 3), [1, 1, 1, alpha]])
        t += BLINK_PERIOD
        visible = not visible
    colors = [{"path": path, "component": "SpriteRenderer", "field": "m_color", "keys": keys} for path in art_paths]
    write(f"animations/{folder}/Disapear.clip.json",
          {"length": BLINK_SECONDS, "loop": False, "curves": [bob], "colors": colors,
           "events": [{"time": BLINK_SECONDS, "function": "Destroy"}]})
    write(f"animations/{folder}/Pickup.controller.json", {
        "parameters": [{"name": "Disapear", "type": "Trigger", "default": 0}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": f"animations/{folder}/Idle.clip.json"},
                   {"name": "Disapear", "clip": f"animations/{folder}/Disapear.clip.json"}],
        "transitions": [{"from": "Idle", "to": "Disapear", "duration": 0.0,
                         "conditions": [{"parameter": "Disapear", "mode": "If", "threshold": 0}]}]})


def pickup(name, tag, behaviour, fields, art, controller, radius=0.25):
    root = {"id": 1, "name": name, "tag": tag, "layer": "Collectible",
            "components": [{"type": "CircleCollider2D", "fields": {"m_isTrigger": True, "m_radius": radius}},
                           {"type": "Animator", "fields": {"m_controller": controller}},
                           {"type": behaviour, "fields": dict(fields, m_collider={"ref": 1},
                                                              m_animator={"ref": 1})}]}
    holder = {"id": 2, "name": "Art", "parent": 1}
    return {"objects": [root, holder] + art}


def coins_and_hearts():
    pickup_clips("pickups", ["Art/Sprite"])
    controller = "animations/pickups/Pickup.controller.json"
    for value in ["x1", "x2", "x5", "x10"]:
        art = [sprite(3, "Sprite", 2, f"sprites/pickups/coin_{value}.svg", [0, 0.12], 1)]
        write(f"templates/collectibles/Coin_{value}.json",
              pickup(f"Coin_{value}", "Coin", "Coin", {"type": "Coin", "m_value": value}, art, controller))
    for value in ["Full", "Double", "Big"]:
        art = [sprite(3, "Sprite", 2, f"sprites/pickups/heart_{value}.svg", [0, 0.12], 1)]
        write(f"templates/collectibles/Heart_{value}.json",
              pickup(f"Heart_{value}", "Heart", "Heart", {"type": "Heart", "m_value": value}, art, controller))


def weapon_pickup():
    pickup_clips("pickups/weapon", ["Art/Sprite", "Art/Outline"])
    art = [sprite(3, "Sprite", 2, "sprites/pickups/weapons/Pistol.svg", [0, 0.15], 2),
           sprite(4, "Outline", 2, "sprites/pickups/weapons/Pistol_outline.svg", [0, 0.15], 1)]
    document = pickup("CollectibleWeapon", "Weapon", "Weapon",
                      {"type": "Weapon", "m_renderer": {"ref": 3}, "m_outlineRenderer": {"ref": 4}}, art,
                      "animations/pickups/weapon/Pickup.controller.json", radius=0.3)
    write("templates/collectibles/CollectibleWeapon.json", document)


# --- Boxes ------------------------------------------------------------------------------------------------------

BOX_STATES = ["FullHealth", "HalfHealth", "QuarterHealth", "Destroyed"]


def box_animations():
    folder = "animations/props/box"
    clips = {}
    for index, state in enumerate(BOX_STATES):
        look = {"path": "Art", "component": "SpriteRenderer", "field": "m_sprite",
                "keys": [[0, f"sprites/arena/boxes/box_{min(index, 2)}_{BOX_STATES[min(index, 2)]}.svg"]]}
        debris_alpha = [[0, [1, 1, 1, 1]], [1.0, [1, 1, 1, 1]], [1.6, [1, 1, 1, 0]]] if state == "Destroyed" \
            else [[0, [1, 1, 1, 0]]]
        debris = {"path": "Debris", "component": "SpriteRenderer", "field": "m_color", "keys": debris_alpha}
        clips[state] = f"{folder}/{state}.clip.json"
        write(clips[state], {"length": 1.6 if state == "Destroyed" else 0.5, "loop": False,
                             "discrete": [look], "colors": [debris]})
        if state == "Destroyed":
            continue
        shake = {"path": "Art", "component": "Transform", "field": "position.x",
                 "keys": [[0, 0], [0.04, 0.05], [0.08, -0.05], [0.12, 0.03], [0.16, 0]]}
        squash = {"path": "Art", "component": "Transform", "field": "scale.y",
                  "keys": [[0, ART_SCALE], [0.06, ART_SCALE * 0.9], [0.16, ART_SCALE]]}
        flash = {"path": "Art", "component": "SpriteRenderer", "field": "m_color",
                 "keys": [[0, [1, 0.75, 0.7, 1]], [0.16, [1, 1, 1, 1]]]}
        clips["Hit" + state] = f"{folder}/Hit{state}.clip.json"
        write(clips["Hit" + state], {"length": 0.16, "loop": False, "discrete": [look], "curves": [shake, squash],
                                     "colors": [flash, debris]})
    states = [{"name": name, "clip": path} for name, path in clips.items()]
    transitions = []

    def when_state(value):
        return [{"parameter": "State", "mode": "Equals", "threshold": value}]

    for index, state in enumerate(BOX_STATES):
        for source in [state] + (["Hit" + state] if state != "Destroyed" else []):
            for target_index, target in enumerate(BOX_STATES):
                if target_index != index:
                    transitions.append({"from": source, "to": target, "duration": 0.0,
                                        "conditions": when_state(target_index)})
        if state == "Destroyed":
            continue
        transitions.append({"from": state, "to": "Hit" + state, "duration": 0.0,
                            "conditions": [{"parameter": "Hit", "mode": "If", "threshold": 0}]})
        transitions.append({"from": "Hit" + state, "to": state, "duration": 0.0, "hasExitTime": True,
                            "exitTime": 1.0, "conditions": []})
    write(f"{folder}/Box.controller.json", {
        "parameters": [{"name": "State", "type": "Int", "default": 0}, {"name": "Hit", "type": "Trigger", "default": 0}],
        "defaultState": "FullHealth", "states": states, "transitions": transitions})


def box_template():
    y = ground_offset(96, 84)
    art = sprite(2, "Art", 1, "sprites/arena/boxes/box_0_FullHealth.svg", [0, y], 0)
    debris = sprite(3, "Debris", 1, "sprites/arena/boxes/box_3_Destroyed.svg", [0, y], 0)
    debris["components"][0]["fields"]["m_color"] = [1, 1, 1, 0]
    hit = {"id": 4, "name": "HitSound", "parent": 1, "components": [
        {"type": "AudioSource", "fields": {"m_playOnAwake": False, "m_loop": False, "m_outputGroup": "SFX",
                                           "m_volume": 0.8}},
        {"type": "CustomAudioSource", "fields": {"m_audioClips": ["sounds/world/box_hit_0.wav"],
                                                 "m_minDistance": 4, "m_maxDistance": 18}}]}
    broken = {"id": 5, "name": "BreakSound", "parent": 1, "components": [
        {"type": "AudioSource", "fields": {"m_playOnAwake": False, "m_loop": False, "m_outputGroup": "SFX",
                                           "m_volume": 0.9}},
        {"type": "CustomAudioSource", "fields": {"m_audioClips": ["sounds/world/box_break_0.wav",
                                                                  "sounds/world/box_break_1.wav"],
                                                 "m_minDistance": 4, "m_maxDistance": 20}}]}
    root = {"id": 1, "name": "Box", "tag": "Box", "layer": "Box", "components": [
        {"type": "BoxCollider2D", "fields": {"m_size": [0.62, 0.46], "m_offset": [0, 0.1]}},
        {"type": "Animator", "fields": {"m_controller": "animations/props/box/Box.controller.json"}},
        {"type": "Box", "fields": {"m_maxHealth": 9, "m_respawnDelay": 20, "m_animator": {"ref": 1},
                                   "m_renderer": {"ref": 2}, "m_collider": {"ref": 1},
                                   "m_hitAudioSource": {"ref": 4}, "m_breakAudioSource": {"ref": 5}}},
        {"type": "IsometricSpriteSorter", "fields": {"m_sprites": [{"renderer": {"ref": 2}, "orderInLayer": 1},
                                                                   {"renderer": {"ref": 3}, "orderInLayer": 0}]}}]}
    write("templates/props/Box.json", {"objects": [root, art, debris, hit, broken]})


# --- Chests -----------------------------------------------------------------------------------------------------

def chest_animations():
    folder = "animations/props/chest"
    write(f"{folder}/Idle.clip.json", {"length": 1.0, "loop": False, "curves": [
        {"path": "Art", "component": "Transform", "field": "scale.y", "keys": [[0, ART_SCALE]]}]})
    write(f"{folder}/AddCoin.clip.json", {"length": 0.12, "loop": False, "curves": [
        {"path": "Art", "component": "Transform", "field": "scale.y",
         "keys": [[0, ART_SCALE], [0.05, ART_SCALE * 1.06], [0.12, ART_SCALE]]},
        {"path": "Art", "component": "Transform", "field": "scale.x",
         "keys": [[0, ART_SCALE], [0.05, ART_SCALE * 0.96], [0.12, ART_SCALE]]}]})
    write(f"{folder}/Full.clip.json", {"length": 1.2, "loop": True, "colors": [
        {"path": "Glow", "component": "SpriteRenderer", "field": "m_color",
         "keys": [[0, [1, 0.95, 0.5, 0.25]], [0.6, [1, 0.95, 0.5, 0.7]], [1.2, [1, 0.95, 0.5, 0.25]]]}]})
    full = [{"parameter": "Full", "mode": "If", "threshold": 0}]
    write(f"{folder}/Chest.controller.json", {
        "parameters": [{"name": "Full", "type": "Bool", "default": 0},
                       {"name": "AddCoin", "type": "Trigger", "default": 0}],
        "defaultState": "Idle",
        "states": [{"name": "Idle", "clip": f"{folder}/Idle.clip.json"},
                   {"name": "AddCoin", "clip": f"{folder}/AddCoin.clip.json"},
                   {"name": "Full", "clip": f"{folder}/Full.clip.json"}],
        "transitions": [
            {"from": "Idle", "to": "Full", "duration": 0.0, "conditions": full},
            {"from": "AddCoin", "to": "Full", "duration": 0.0, "conditions": full},
            {"from": "Idle", "to": "AddCoin", "duration": 0.0,
             "conditions": [{"parameter": "AddCoin", "mode": "If", "threshold": 0}]},
            {"from": "AddCoin", "to": "AddCoin", "duration": 0.0, "canTransitionToSelf": True,
             "conditions": [{"parameter": "AddCoin", "mode": "If", "threshold": 0}]},
            {"from": "AddCoin", "to": "Idle", "duration": 0.0, "hasExitTime": True, "exitTime": 1.0,
             "conditions": []},
            {"from": "Full", "to": "Idle", "duration": 0.0,
             "conditions": [{"parameter": "Full", "mode": "IfNot", "threshold": 0}]}]})


def chest_template():
    y = ground_offset(128, 112)
    art = sprite(2, "Art", 1, "sprites/arena/chest/closed.svg", [0, y], 1)
    glow = sprite(3, "Glow", 1, "sprites/effects/respawn_glow.svg", [0, y], 0)
    glow["components"][0]["fields"]["m_color"] = [1, 0.95, 0.5, 0]
    # The gauge's pivot object sits on the bar's left end, so scaling it fills from the left.
    frame = sprite(4, "GaugeFrame", 1, "sprites/arena/chest/gauge_frame.svg", [0, y + 0.62], 2)
    pivot = {"id": 5, "name": "Gauge", "parent": 1, "position": [-88 / 2 / 128.0, y + 0.62]}
    fill = sprite(6, "GaugeFill", 5, "sprites/arena/chest/gauge_fill.svg", [88 / 2 / 128.0, 0], 3)
    fill["scale"] = [ART_SCALE, ART_SCALE]
    states = [f"sprites/arena/chest/open_{n}.svg" for n in range(4)]
    root = {"id": 1, "name": "Chest", "tag": "Chest", "layer": "Chest", "components": [
        {"type": "CircleCollider2D", "fields": {"m_isTrigger": True, "m_radius": 0.7}},
        {"type": "Animator", "fields": {"m_controller": "animations/props/chest/Chest.controller.json"}},
        {"type": "Chest", "fields": {"m_animator": {"ref": 1}, "m_renderer": {"ref": 2},
                                     "m_fullSprite": "sprites/arena/chest/full.svg",
                                     "m_closedSprite": "sprites/arena/chest/closed.svg",
                                     "m_stateSprites": states, "m_valueGauge": {"ref": 6},
                                     "m_gaugeNormalColor": [1, 0.79, 0.24, 1],
                                     "m_gaugeFullColor": [0, 0.62, 0.45, 1]}},
        {"type": "IsometricSpriteSorter", "fields": {"m_sprites": [
            {"renderer": {"ref": 2}, "orderInLayer": 1}, {"renderer": {"ref": 3}, "orderInLayer": 0},
            {"renderer": {"ref": 4}, "orderInLayer": 2}, {"renderer": {"ref": 6}, "orderInLayer": 3}]}}]}
    write("templates/props/Chest.json", {"objects": [root, art, glow, frame, pivot, fill]})


def placements():
    write("maps/placements.json", {
        "about": "Which template each class of map point object becomes, and which Tiled property sets which "
                 "field (object properties become references to the waypoint the map builds). The map checker "
                 "reports a placed object without a required property.",
        "Box": {"template": "templates/props/Box.json"},
        "Chest": {"template": "templates/props/Chest.json",
                  "properties": {"destinationNode": {"component": "Chest", "field": "m_destinationNode",
                                                     "required": True}}},
        # The spawners are checked for their first waypoint until their templates exist.
        "FlySpawner": {"properties": {"firstNavNode": {"component": "ASpawner", "field": "m_firstNavNode",
                                                       "required": True}}},
        "SpiderSpawner": {"properties": {"firstNavNode": {"component": "ASpawner", "field": "m_firstNavNode",
                                                          "required": True}}}})


if __name__ == "__main__":
    coins_and_hearts()
    weapon_pickup()
    box_animations()
    box_template()
    chest_animations()
    chest_template()
    placements()
