#!/usr/bin/env python3
"""Writes the bug templates (assets/templates/enemies), their death effects (assets/templates/effects) and
their animation controllers and clips (assets/animations/bugs) from the tables below. Run from the
repository root after changing them."""
import json
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2] / "assets"

# kind -> (component fields, collider radius, mass, move frames, frame time)
BUGS = {
    "Fly": ({"m_maxHealth": 6, "m_damages": 2, "m_moveSpeed": 1.2}, 0.2, 0.1, 2, 0.08),
    "Spider": ({"m_maxHealth": 12, "m_damages": 3, "m_moveSpeed": 1.0, "m_minMoveTime": 1.5, "m_maxMoveTime": 4.0,
                "m_minIdleTime": 0.5, "m_maxIdleTime": 1.5, "m_detectionRange": 4.0}, 0.24, 0.3, 4, 0.1),
    "Wasp": ({"m_maxHealth": 9, "m_damages": 4, "m_gravitSpeed": 120.0, "m_chargeSpeed": 5.0,
              "m_brakeCurve": [[1, 0], [4, 1]]}, 0.22, 0.2, 2, 0.06),
}


def write(path, data):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(data, indent=1) + "\n")


def sprite(kind, clip, frame):
    return f"sprites/bugs/{kind.lower()}_{clip}_{frame}.svg"


def frames_clip(kind, clip, count, frame_time, loop, events=None):
    keys = [[round(i * frame_time, 4), sprite(kind, clip, i)] for i in range(count)]
    data = {"length": round(count * frame_time, 4), "loop": loop,
            "discrete": [{"path": "Art", "component": "SpriteRenderer", "field": "m_sprite", "keys": keys}]}
    if events:
        data["events"] = events
    return data


def hit_clip(kind):
    data = frames_clip(kind, "hit", 1, 0.15, False)
    data["colors"] = [{"path": "Art", "component": "SpriteRenderer", "field": "m_color",
                       "keys": [[0, [1, 0.6, 0.6, 1]], [0.15, [1, 1, 1, 1]]]}]
    return data


def trigger(name):
    return {"parameter": name, "mode": "If", "threshold": 0}


def back(frm, to):
    return {"from": frm, "to": to, "duration": 0.0, "hasExitTime": True, "exitTime": 1.0, "conditions": []}


def controller(kind, move_frames, frame_time):
    base = ROOT / "animations" / "bugs" / kind.lower()
    clips = {"Move": frames_clip(kind, "move", move_frames, frame_time, True), "Hit": hit_clip(kind)}
    params = [{"name": "Hit", "type": "Trigger", "default": 0}]
    transitions = [{"from": "Move", "to": "Hit", "duration": 0.0, "conditions": [trigger("Hit")]}, back("Hit", "Move")]
    if kind == "Spider":
        clips["Idle"] = frames_clip(kind, "move", 1, frame_time, True)
        clips["Jump"] = frames_clip(kind, "jump", 2, 0.2, False, [{"time": 0.4, "function": "EndJump"}])
        params += [{"name": "isMoving", "type": "Bool", "default": 0},
                   {"name": "MoveSpeed", "type": "Float", "default": 1},
                   {"name": "Jump", "type": "Trigger", "default": 0}]
        moving = {"parameter": "isMoving", "mode": "If", "threshold": 0}
        still = {"parameter": "isMoving", "mode": "IfNot", "threshold": 0}
        transitions += [{"from": "Idle", "to": "Move", "duration": 0.0, "conditions": [moving]},
                        {"from": "Move", "to": "Idle", "duration": 0.0, "conditions": [still]},
                        {"from": "Idle", "to": "Hit", "duration": 0.0, "conditions": [trigger("Hit")]},
                        {"from": "Move", "to": "Jump", "duration": 0.0, "conditions": [trigger("Jump")]},
                        {"from": "Idle", "to": "Jump", "duration": 0.0, "conditions": [trigger("Jump")]},
                        back("Jump", "Move")]
    states = []
    for name, clip in clips.items():
        write(base / f"{name}.clip.json", clip)
        state = {"name": name, "clip": f"animations/bugs/{kind.lower()}/{name}.clip.json"}
        if kind == "Spider" and name == "Move":
            state["speedParameter"] = "MoveSpeed"
        states.append(state)
    write(base / f"{kind}.controller.json",
          {"parameters": params, "defaultState": "Idle" if kind == "Spider" else "Move", "states": states,
           "transitions": transitions})


# kind -> (the bug's field naming its sound, the child's name, the sound): a sound the bug plays as it attacks.
ATTACK_SOUNDS = {"Spider": ("m_jumpAudioSource", "JumpSound", "sounds/world/spider_jump.wav"),
                 "Wasp": ("m_chargeAudioSource", "ChargeSound", "sounds/world/wasp_charge.wav")}
DEATH_FRAMES, DEATH_FRAME_TIME = 3, 0.1


def sound_components(clip, play_on_awake=False):
    custom = {"m_audioClips": [clip], "m_minDistance": 4, "m_maxDistance": 18}
    if play_on_awake:
        custom["m_playOnAwake"] = True
    return [{"type": "AudioSource", "fields": {"m_playOnAwake": False, "m_loop": False, "m_outputGroup": "SFX",
                                               "m_volume": 0.7}},
            {"type": "CustomAudioSource", "fields": custom}]


def death_effect(kind):
    """The bug's death: its death frames once, on the effects layer, with its death sound."""
    base = ROOT / "animations" / "bugs" / kind.lower()
    clip = frames_clip(kind, "death", DEATH_FRAMES, DEATH_FRAME_TIME, False)
    for track in clip["discrete"]:
        track["path"] = ""
    write(base / "Death.clip.json", clip)
    write(base / f"{kind}Death.controller.json",
          {"parameters": [], "defaultState": "Death",
           "states": [{"name": "Death", "clip": f"animations/bugs/{kind.lower()}/Death.clip.json"}], "transitions": []})
    return {"objects": [{"id": 1, "name": f"{kind}Death", "components": [
        {"type": "SpriteRenderer", "fields": {"m_sprite": sprite(kind, "death", 0), "m_sortingLayer": "Effects",
                                              "m_sortingOrder": 4}},
        {"type": "Animator", "fields": {"m_controller": f"animations/bugs/{kind.lower()}/{kind}Death.controller.json"}},
        {"type": "Effect"},
        {"type": "AutoDestroy", "fields": {"m_time": round(DEATH_FRAMES * DEATH_FRAME_TIME + 0.1, 4)}},
        *sound_components(f"sounds/world/{kind.lower()}_death.wav", play_on_awake=True)]}]}


def template(kind, fields, radius, mass):
    fields = dict(fields, m_dieEffect=f"templates/effects/{kind}Death.json")
    extra = []
    if kind in ATTACK_SOUNDS:
        field, name, clip = ATTACK_SOUNDS[kind]
        fields[field] = {"ref": 3}
        extra.append({"id": 3, "name": name, "parent": 1, "components": sound_components(clip)})
    return {"objects": [
        {"id": 1, "name": kind, "tag": "Enemy", "layer": "Enemy", "components": [
            {"type": "Rigidbody2D", "fields": {"m_mass": mass, "m_linearDrag": 0, "m_fixedRotation": True}},
            {"type": "CircleCollider2D", "fields": {"m_radius": radius, "m_offset": [0, 0.1]}},
            {"type": "Animator",
             "fields": {"m_controller": f"animations/bugs/{kind.lower()}/{kind}.controller.json"}},
            {"type": kind, "fields": fields},
            {"type": "IsometricSpriteSorter", "fields": {"m_sprites": [{"renderer": {"ref": 2}, "orderInLayer": 0}]}},
        ]},
        {"id": 2, "name": "Art", "parent": 1, "position": [0, 0.2],
         "components": [{"type": "SpriteRenderer", "fields": {"m_sprite": sprite(kind, "move", 0),
                                                              "m_sortingLayer": "Default", "m_sortingOrder": 0}}]},
        *extra,
    ]}


def spawner(kind):
    return {"objects": [{"id": 1, "name": f"{kind}Spawner", "components": [
        {"type": f"{kind}Spawner", "fields": {"m_minUnitsWave": 2, "m_maxUnits": 6, "m_updateRate": 5.0}}]}]}


for kind, (fields, radius, mass, frames, frame_time) in BUGS.items():
    controller(kind, frames, frame_time)
    write(ROOT / "templates" / "enemies" / f"{kind}.json", template(kind, fields, radius, mass))
    write(ROOT / "templates" / "effects" / f"{kind}Death.json", death_effect(kind))
    write(ROOT / "templates" / "enemies" / f"{kind}Spawner.json", spawner(kind))
