#!/usr/bin/env python3
"""Writes the match's screens into the scene data: the Normal scene's MatchUI object (the HUD with the chest
marker and the level-up banner; the pause, game-over and result screens; the result screen's crate popup,
copied from the reward box popup's template), a power-up entry template, and the overhead display of the fighter
template.

    python3 tools/ui/match_ui.py

Layouts are in canvas units of the 1280 x 720 reference (the canvas scales them to the screen and keeps
them in the safe area). HUD graphics take no taps, so the sticks underneath keep working; only the pause
button does. Texts carry an outline so they read over any floor.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"
NORMAL = ROOT / "scenes" / "Normal.json"
CRATE_POPUP = ROOT / "templates" / "ui" / "CrateRewardPopup.json"
TUTORIAL = ROOT / "scenes" / "NormalTutorial.json"
FIGHTER = ROOT / "templates" / "fighters" / "Player.json"
MATCH_UI = 20
SCENE_MANAGER = 8
OUTLINE = "#2a1d1aE6"
GOLD = "#ffc93c"
CONTRAST_PLATE = "#05050AF5"
BUTTON_COLORS = {"m_NormalColor": "#FFFFFF", "m_HighlightedColor": "#F2F2F2", "m_PressedColor": "#C8C8C8",
                 "m_SelectedColor": "#FFE38A", "m_DisabledColor": "#C8C8C880"}


def write(path, document, indent=1):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(document, indent=indent, ensure_ascii=False) + "\n")


def rect(anchor_min=(0, 0), anchor_max=(1, 1), pivot=(0.5, 0.5), position=(0, 0), size=(0, 0)):
    return {"type": "RectTransform",
            "fields": {"m_anchorMin": list(anchor_min), "m_anchorMax": list(anchor_max), "m_pivot": list(pivot),
                       "m_anchoredPosition": list(position), "m_sizeDelta": list(size)}}


def stretch(left=0, bottom=0, right=0, top=0):
    """Fills the parent, inset by the margins."""
    return rect((0, 0), (1, 1), (0.5, 0.5), ((left - right) / 2, (bottom - top) / 2), (-left - right, -bottom - top))


def image(sprite=None, color=None, sliced=False, taps=False):
    fields = {"m_raycastTarget": taps}
    if sprite:
        fields["m_sprite"] = sprite
    if color:
        fields["m_color"] = color
    if sliced:
        fields["m_type"] = "Sliced"
    return {"type": "Image", "fields": fields}


def text(size, alignment="MiddleCenter", color=None, content=None, fit=True):
    fields = {"m_fontSize": size, "m_alignment": alignment, "m_raycastTarget": False, "m_effect": "Outline",
              "m_effectColor": OUTLINE}
    if fit:
        fields.update({"m_bestFit": True, "m_minSize": 8, "m_maxSize": size})
    if color:
        fields["m_color"] = color
    if content is not None:
        fields["m_text"] = content
    return {"type": "Text", "fields": fields}


def localized(term):
    return {"type": "LocalizedText", "fields": {"m_term": term}}


def gauge(fill, direction="LeftToRight"):
    """A slider that only shows a value: it takes no taps and no focus."""
    return {"type": "Slider", "fields": {"m_fillRect": {"ref": fill}, "m_interactable": False,
                                         "m_transition": "None", "m_navigation": "None",
                                         "m_direction": direction}}


def button(label_id, sprite="sprites/ui/buttons/button_primary.svg", on_click=None):
    fields = {"m_text": ref(label_id), "m_colors": BUTTON_COLORS}
    if on_click:
        fields["m_onClick"] = [{"target": ref(SCENE_MANAGER), "method": on_click}]
    return [image(sprite, sliced=True, taps=True), {"type": "PushButton", "fields": fields}]


def slider(fill, handle):
    """A slider the player drags (a volume)."""
    return {"type": "Slider", "fields": {"m_fillRect": ref(fill), "m_handleRect": ref(handle),
                                         "m_targetGraphic": ref(handle), "m_colors": BUTTON_COLORS}}


def component(type_name, **fields):
    return {"type": type_name, "fields": fields}


def device_prompt(axes, key_term, pad_term="", touch_term="", any_term=""):
    """A hint naming the keys or pad buttons the bindings give to the axes, for the device last used."""
    return component("DevicePrompt", m_axes=axes, m_keyTerm=key_term, m_padTerm=pad_term, m_touchTerm=touch_term,
                     m_anyTerm=any_term)


def ref(object_id):
    return {"ref": object_id}


class Tree:
    def __init__(self):
        self.objects = []

    def add(self, object_id, name, parent, *components, active=True):
        entry = {"id": object_id, "name": name}
        if parent is not None:
            entry["parent"] = parent
        flat = []
        for part in components:
            flat.extend(part if isinstance(part, list) else [part])
        for part in flat:
            if part["type"] == "PushButton":
                part["fields"].setdefault("m_targetGraphic", ref(object_id))
        entry["components"] = flat
        if not active:
            entry["active"] = False
        self.objects.append(entry)
        return object_id


# --- The HUD ------------------------------------------------------------------------------------------------

def hud(tree):
    panel, player_hud, aim, banner, marker = 200, 210, 260, 270, 280
    # A canvas of its own, under the screens: its corner blocks grow with the interface scale.
    tree.add(panel, "NormalModeHUDPanel", None, stretch(),
             component("Canvas", m_scaleMode="ScaleWithScreenSize", m_referenceResolution=[1280, 720],
                       m_matchWidthOrHeight=0.5, m_sortingOrder=9),
             {"type": "GraphicRaycaster"},
             component("NormalModeHUDPanel", m_playerHUD=ref(player_hud), m_aimHUD=ref(aim),
                       m_levelUpAnimator=ref(banner), m_chestLocalizator=ref(marker), m_hitMarker=ref(262),
                       m_hurtFlash=ref(201), m_pauseButton=ref(250), m_keyboardNavigation=False),
             component("HighContrastHud", m_backings=[ref(202), ref(203), ref(204)]))
    # Behind the HUD's widgets, so a hit taken never hides a number.
    tree.add(201, "HurtFlash", panel, stretch(), image("sprites/ui/hud/hurt_flash.svg", sliced=True))
    tree.add(player_hud, "PlayerHUD", panel, stretch(),
             component("Animator", m_controller="animations/ui/hud/PlayerHUD.controller.json"),
             component("PlayerHUD", m_animator=ref(player_hud), m_coinsAmount=ref(211), m_weapon=ref(230),
                       m_powerUps=ref(240), m_exp=ref(220)))
    # The high-contrast option's solid plates behind the coins, the experience row and the weapon.
    for plate, place in ((202, rect((0, 1), (0, 1), (0, 1), (8, -4), (252, 84))),
                         (203, rect((0, 1), (0, 1), (0, 1), (8, -84), (336, 52))),
                         (204, rect((1, 1), (1, 1), (1, 1), (-88, -4), (192, 120)))):
        tree.add(plate, "ContrastPlate", player_hud, place, image(color=CONTRAST_PLATE), active=False)
    # Banked coins and the interest gauge, top left.
    tree.add(211, "Coins", player_hud, rect((0, 1), (0, 1), (0, 1), (16, -12), (236, 68)),
             image("sprites/ui/panels/panel_dark.svg", sliced=True),
             component("HUDCoinAmount", m_value=ref(213), m_interestValue=ref(216)))
    tree.add(212, "CoinIcon", 211, rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (48, 48)),
             image("sprites/ui/currency/coin.svg"))
    tree.add(213, "Value", 211, rect((0, 0), (1, 1), (0, 0.5), (64, 0), (-64 - 40, -8)),
             text(40, "MiddleLeft", GOLD, "0"))
    tree.add(214, "Interest", 211, rect((1, 0.5), (1, 0.5), (1, 0.5), (-12, 0), (18, 50)),
             image(color="#00000080"))
    tree.add(216, "InterestFill", 214, rect((0, 0), (1, 0), (0.5, 0), (0, 0), (0, 0)),
             image("sprites/ui/hud/interest_gauge.svg"))
    # Experience: rank icon, bar and level, under the coins.
    tree.add(220, "Exp", player_hud, rect((0, 1), (0, 1), (0, 1), (16, -88), (320, 44)),
             component("HUDExp", m_xpSlider=ref(223), m_fillBar=ref(224), m_defaultColor="#56b4e9",
                       m_levelMaxColor=GOLD, m_rankIcon=ref(221), m_levelText=ref(222)))
    tree.add(221, "Rank", 220, rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (44, 44)),
             image("sprites/ui/ranks/rank_0.svg"))
    tree.add(223, "XpBar", 220, rect((0, 0.5), (0, 0.5), (0, 0.5), (50, 0), (210, 22)),
             image("sprites/ui/hud/xp_frame.svg"), gauge(224))
    tree.add(225, "FillArea", 223, stretch(5, 5, 5, 5))
    tree.add(224, "Fill", 225, stretch(), image("sprites/ui/hud/xp_fill.svg"))
    tree.add(222, "Level", 220, rect((0, 0), (1, 1), (0, 0.5), (266, 0), (-266, 0)),
             text(26, "MiddleLeft", "#FFFFFF", "LV0"))
    # The held weapon and its ammunition, top right beside the pause button.
    tree.add(230, "Weapon", player_hud, rect((1, 1), (1, 1), (1, 1), (-96, -12), (176, 104)),
             image("sprites/ui/hud/weapon_slot.svg"),
             component("HUDWeapon", m_weaponPreviewIcon=ref(232), m_weaponPreviewOutline=ref(231),
                       m_ammoGauge=ref(233), m_ammoAmount=ref(235)))
    tree.add(231, "Outline", 230, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -6), (128, 64)),
             image("sprites/ui/weapons/Pistol_outline.svg"))
    tree.add(232, "Icon", 230, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -6), (128, 64)),
             image("sprites/ui/weapons/Pistol_preview.svg"))
    tree.add(233, "AmmoGauge", 230, rect((0, 0), (0, 0), (0, 0), (10, 10), (100, 14)),
             image("sprites/ui/hud/ammo_frame.svg"), gauge(234))
    tree.add(236, "FillArea", 233, stretch(4, 3, 4, 3))
    tree.add(234, "Fill", 236, stretch(), image("sprites/ui/hud/ammo_fill.svg"))
    tree.add(235, "Ammo", 230, rect((1, 0), (1, 0), (1, 0), (-8, 2), (60, 32)), text(28, "MiddleRight", "#FFFFFF", ""))
    # Running power-ups, newest on top, down the left side.
    tree.add(240, "PowerUps", player_hud, rect((0, 1), (0, 1), (0, 1), (16, -142), (230, 320)),
             component("VerticalLayoutGroup", m_spacing=6),
             component("HUDPowerUps", m_powerUpTemplate="templates/ui/HUDPowerUp.json", m_layout=ref(240)))
    # Its place and size follow the player's touch layout; authored where the layout's default puts it.
    tree.add(250, "PauseButton", panel, rect((1, 1), (1, 1), (1, 1), (-12, -12), (72, 72)),
             image("sprites/ui/buttons/button_round.svg", taps=True),
             component("PushButton", m_onClick=[{"target": ref(SCENE_MANAGER), "method": "PauseGame"}],
                       m_targetGraphic=ref(250), m_colors=BUTTON_COLORS))
    tree.add(251, "Icon", 250, stretch(14, 14, 14, 14), image("sprites/ui/icons/pause.svg"))
    # The crosshair turns around the screen centre, where the camera keeps the fighter.
    tree.add(aim, "AimHUD", panel, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (0, 0)),
             component("AimHUD", m_crosshair=ref(261), m_crosshairDistance=150))
    tree.add(261, "Crosshair", aim, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (56, 56)),
             image("sprites/ui/hud/crosshair.svg"))
    tree.add(262, "HitMarker", 261, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (44, 44)),
             image("sprites/ui/hud/hit_marker.svg"))
    tree.add(banner, "LevelUpBanner", panel, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -110), (384, 96)),
             image("sprites/ui/hud/level_banner.svg"),
             component("CanvasGroup", m_alpha=0, m_blocksRaycasts=False, m_interactable=False),
             component("Animator", m_controller="animations/ui/hud/LevelUpBanner.controller.json"))
    tree.add(271, "Label", banner, stretch(24, 18, 24, 18), text(34, color="#FFFFFF"), localized("LEVEL_UP"))
    # The chest marker: its art points down, at the chest it floats over.
    tree.add(marker, "ChestLocalizator", panel, stretch(),
             component("ChestLocalizatorHUD", offset=[-40, -40], mark=ref(281), label=ref(282)))
    tree.add(281, "Mark", marker, rect((0, 0), (0, 0), (0.5, 0.5), (-200, -200), (84, 84)),
             image("sprites/ui/hud/chest_pointer.svg"))
    tree.add(282, "Label", 281, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 4), (140, 30)),
             text(18, color="#FFFFFF"), localized("HUD_CHEST"))


def labelled_button(tree, object_id, name, parent, place, term, sprite="sprites/ui/buttons/button_primary.svg",
                    on_click=None):
    tree.add(object_id, name, parent, place, button(object_id + 1, sprite, on_click))
    tree.add(object_id + 1, "Label", object_id, stretch(10, 4, 10, 4), text(26, color="#FFFFFF"), localized(term))


def window(tree, object_id, name, size, title_id, title):
    """A dimmed screen with a dark window in its middle; the dim takes the taps meant for the sticks."""
    tree.add(object_id, "Window", name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), size),
             image("sprites/ui/panels/panel_dark.svg", sliced=True, taps=True))
    tree.add(title_id, "Title", object_id, rect((0, 1), (1, 1), (0.5, 1), (0, -14), (-40, 56)),
             text(40, color=GOLD), localized(title))


def navigate(tree, object_id, up=None, down=None, left=None, right=None):
    """Gives a button explicit keyboard and pad moves (none: the focus stays)."""
    entry = next(o for o in tree.objects if o["id"] == object_id)
    fields = next(part for part in entry["components"] if part["type"] == "PushButton")["fields"]
    fields["m_navigation"] = "Explicit"
    for name, target in (("Up", up), ("Down", down), ("Left", left), ("Right", right)):
        if target is not None:
            fields["m_selectOn" + name] = ref(target)


def labelled(tree, object_id, parent, place, term, size=24):
    tree.add(object_id, "Label", parent, place, text(size, "MiddleLeft", "#FFFFFF"), localized(term))


# --- The pause, game-over and result screens ------------------------------------------------------------------

def volume_row(tree, row_id, parent, y, term, icon):
    tree.add(row_id, term.title(), parent, rect((0, 1), (1, 1), (0.5, 1), (0, y), (-60, 48)))
    tree.add(row_id + 1, "Icon", row_id, rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (40, 40)), image(icon))
    labelled(tree, row_id + 2, row_id, rect((0, 0), (0, 1), (0, 0.5), (50, 0), (150, 0)), term)
    tree.add(row_id + 3, "Slider", row_id, rect((0, 0.5), (1, 0.5), (0, 0.5), (210, 0), (-220, 20)),
             image("sprites/ui/hud/xp_frame.svg", taps=True), slider(row_id + 5, row_id + 7), component("ControlSound"))
    tree.add(row_id + 4, "FillArea", row_id + 3, stretch(5, 5, 5, 5))
    tree.add(row_id + 5, "Fill", row_id + 4, stretch(), image("sprites/ui/hud/xp_fill.svg"))
    tree.add(row_id + 6, "HandleArea", row_id + 3, stretch(10, 0, 10, 0))
    tree.add(row_id + 7, "Handle", row_id + 6, rect((0, 0.5), (0, 0.5), (0.5, 0.5), (0, 0), (36, 36)),
             image("sprites/ui/buttons/button_round.svg", taps=True))
    return row_id + 3


def pause(tree):
    panel = 300
    tree.add(panel, "PausePanel", MATCH_UI, stretch(), image("sprites/ui/panels/dim.svg", sliced=True, taps=True),
             component("PausePanel", m_resumeButton=ref(330), m_quitButton=ref(332), m_soundToggle=ref(310),
                       m_musicSlider=ref(316), m_sfxSlider=ref(324), m_backButton=ref(330),
                       m_optionsButton=ref(334), m_controlsButton=ref(336), m_touchLayoutButton=ref(338)))
    window(tree, 301, panel, (660, 530), 302, "PAUSE")
    # The buttons first: a panel opens with its first control selected, and resume is the one to press.
    labelled_button(tree, 330, "ResumeButton", 301, rect((0.5, 0), (0.5, 0), (1, 0), (-16, 30), (230, 64)), "RESUME")
    labelled_button(tree, 332, "GiveUpButton", 301, rect((0.5, 0), (0.5, 0), (0, 0), (16, 30), (230, 64)), "GIVE_UP",
                    "sprites/ui/buttons/button_danger.svg")
    # The way to the options screens; they open over the pause screen and back returns to it.
    for index, (object_id, name, term) in enumerate([(334, "OptionsButton", "OPTIONS"),
                                                     (336, "ControlsButton", "CONTROLS"),
                                                     (338, "TouchLayoutButton", "TOUCH_LAYOUT")]):
        labelled_button(tree, object_id, name, 301,
                        rect((0.5, 0), (0.5, 0), (0.5, 0), (-204 + 204 * index, 112), (192, 54)), term,
                        "sprites/ui/buttons/button_secondary.svg")
    # Explicit moves between the two button rows: the nearest-by-direction rule jumps between the rows.
    rows = {334: dict(right=336, down=330, up=324), 336: dict(left=334, right=338, down=330, up=324),
            338: dict(left=336, down=332, up=324), 330: dict(right=332, up=334), 332: dict(left=330, up=338)}
    for object_id, moves in rows.items():
        navigate(tree, object_id, **moves)
    sound = tree.add(305, "Sound", 301, rect((0, 1), (1, 1), (0.5, 1), (0, -90), (-60, 56)))
    labelled(tree, 306, sound, rect((0, 0), (0, 1), (0, 0.5), (50, 0), (150, 0)), "SOUND")
    tree.add(310, "Toggle", sound, rect((0, 0.5), (0, 0.5), (0, 0.5), (210, 0), (64, 52)),
             image("sprites/ui/buttons/button_secondary.svg", sliced=True, taps=True),
             component("Toggle", m_isOn=True, m_onObject=ref(311), m_offObject=ref(312), m_targetGraphic=ref(310),
                       m_colors=BUTTON_COLORS), component("ControlSound"))
    tree.add(311, "On", 310, stretch(10, 6, 10, 6), image("sprites/ui/icons/sound_on.svg"))
    tree.add(312, "Off", 310, stretch(10, 6, 10, 6), image("sprites/ui/icons/sound_off.svg"), active=False)
    tree.add(307, "Icon", sound, rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (40, 40)),
             image("sprites/ui/icons/sound_on.svg"))
    volume_row(tree, 313, 301, -160, "MUSIC_VOLUME", "sprites/ui/icons/music.svg")
    volume_row(tree, 321, 301, -224, "EFFECTS_VOLUME", "sprites/ui/icons/sound_on.svg")


def game_over(tree):
    panel = 350
    tree.add(panel, "GameOverPanel", MATCH_UI, stretch(), image("sprites/ui/panels/dim.svg", sliced=True, taps=True),
             component("GameOverPanel", m_countdownSlider=ref(356), m_coinsNotSavedValueText=ref(361),
                       m_backButton=ref(364)))
    window(tree, 351, panel, (600, 320), 352, "GAME_OVER")
    tree.add(356, "Countdown", 351, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -79), (420, 26)),
             image("sprites/ui/hud/xp_frame.svg"), gauge(358))
    tree.add(357, "FillArea", 356, stretch(6, 6, 6, 6))
    tree.add(358, "Fill", 357, stretch(), image("sprites/ui/hud/xp_fill.svg", color="#d55e00"))
    tree.add(360, "CoinsNotSaved", 351, rect((0, 0.5), (1, 0.5), (0.5, 0.5), (0, -5), (-60, 50)))
    labelled(tree, 362, 360, rect((0, 0), (1, 1), (0, 0.5), (0, 0), (-130, 0)), "COINS_NOT_SAVED")
    tree.add(361, "Value", 360, rect((1, 0), (1, 1), (1, 0.5), (0, 0), (120, 0)), text(34, "MiddleRight", GOLD, "0"))
    labelled_button(tree, 364, "NoButton", 351, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 30), (230, 64)), "NO")


def stat(tree, row_id, parent, y, term, value_id):
    tree.add(row_id, term.title(), parent, rect((0, 1), (1, 1), (0.5, 1), (0, y), (0, 44)))
    labelled(tree, row_id + 1, row_id, rect((0, 0), (1, 1), (0, 0.5), (0, 0), (-140, 0)), term, 26)
    tree.add(value_id, "Value", row_id, rect((1, 0), (1, 1), (1, 0.5), (0, 0), (140, 0)),
             text(30, "MiddleRight", "#FFFFFF", "0"))


def result(tree):
    panel = 400
    tree.add(panel, "NormalModeResultScreenPanel", MATCH_UI, stretch(),
             image("sprites/ui/panels/dim.svg", sliced=True, taps=True),
             component("NormalModeResultScreenPanel", m_retryButton=ref(440), m_shopButton=ref(442),
                       m_rewardGauge=ref(430), m_backButton=ref(444), m_rankImage=ref(404), m_character=ref(403),
                       m_killedEnemyValueText=ref(412), m_killedPlayersValueText=ref(415),
                       m_savedMoneyValueText=ref(420), m_scoreValueText=ref(418)))
    window(tree, 401, panel, (900, 600), 402, "RESULT_TITLE")
    tree.add(403, "Character", 401, rect((0, 1), (0, 1), (0, 1), (40, -90), (200, 200)), image())
    tree.add(404, "Rank", 403, rect((1, 0), (1, 0), (0.5, 0.5), (-20, 20), (64, 64)),
             image("sprites/ui/ranks/rank_0.svg"))
    stats = tree.add(410, "Stats", 401, rect((0, 1), (1, 1), (0, 1), (280, -96), (-320, 180)))
    stat(tree, 470, stats, 0, "RESULT_BUGS_LABEL", 412)
    stat(tree, 472, stats, -46, "RESULT_FIGHTERS_LABEL", 415)
    stat(tree, 474, stats, -92, "RESULT_SCORE_LABEL", 418)
    tree.add(420, "SavedMoney", 401, rect((0, 1), (1, 1), (0.5, 1), (0, -300), (-80, 44)),
             text(30, color=GOLD),
             {"type": "LocalizedText", "fields": {"m_term": "RESULT_SAVED_MONEY",
                                                  "m_onLocalized": [{"target": ref(panel),
                                                                     "method": "OnCoinsSavedLocalized"}]}})
    gauge_row = tree.add(430, "BonusGauge", 401, rect((0, 1), (1, 1), (0.5, 1), (0, -360), (-80, 44)),
                         component("UIBonusRewardGauge", m_gauge=ref(433)))
    labelled(tree, 431, gauge_row, rect((0, 0), (0, 1), (0, 0.5), (0, 0), (220, 0)), "BONUS_GAUGE")
    tree.add(433, "Gauge", gauge_row, rect((0, 0.5), (1, 0.5), (0, 0.5), (230, 0), (-230, 26)),
             image("sprites/ui/hud/xp_frame.svg"), gauge(435))
    tree.add(434, "FillArea", 433, stretch(6, 6, 6, 6))
    tree.add(435, "Fill", 434, stretch(), image("sprites/ui/hud/xp_fill.svg", color=GOLD))
    tree.add(436, "Crate", 433, rect((1, 0.5), (1, 0.5), (0.5, 0.5), (0, 0), (56, 56)),
             image("sprites/ui/crates/Gold_0.svg"))
    # The balances the match's coins and the gauge's crates count up into.
    tree.add(450, "SoftCurrencyIcon", 401, rect((0, 0), (0, 0), (0, 0.5), (40, 130), (40, 40)),
             image("sprites/ui/currency/coin.svg"))
    tree.add(451, "UISoftCurrencyUpdater", 401, rect((0, 0), (0, 0), (0, 0.5), (88, 130), (200, 40)),
             text(30, "MiddleLeft", GOLD, fit=False), {"type": "UISoftCurrencyUpdater"})
    tree.add(452, "HardCurrencyIcon", 401, rect((0, 0), (0, 0), (0, 0.5), (300, 130), (40, 40)),
             image("sprites/ui/currency/diamond.svg"))
    tree.add(453, "UIHardCurrencyUpdater", 401, rect((0, 0), (0, 0), (0, 0.5), (348, 130), (200, 40)),
             text(30, "MiddleLeft", "#9be7ff", fit=False), {"type": "UIHardCurrencyUpdater"})
    labelled_button(tree, 440, "RetryButton", 401, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 30), (240, 66)), "RETRY",
                    on_click=None)
    labelled_button(tree, 442, "ShopButton", 401, rect((0.5, 0), (0.5, 0), (0, 0), (140, 30), (200, 66)), "SHOP",
                    "sprites/ui/buttons/button_secondary.svg")
    labelled_button(tree, 444, "MenuButton", 401, rect((0.5, 0), (0.5, 0), (1, 0), (-140, 30), (200, 66)), "MENU",
                    "sprites/ui/buttons/button_secondary.svg")


def reward_popup(tree):
    """The reward box popup's template, as the result screen's BonusRewardPopup."""
    popup = json.loads(CRATE_POPUP.read_text())
    inside = {o["id"] for o in popup["objects"]}
    root = next(o for o in popup["objects"] if "parent" not in o)
    shift = 600 - root["id"]

    def moved(value):
        if isinstance(value, dict):
            if set(value) == {"ref"}:
                assert value["ref"] in inside, f"the popup refers outside itself: {value}"
                return {"ref": value["ref"] + shift}
            return {key: moved(item) for key, item in value.items()}
        if isinstance(value, list):
            return [moved(item) for item in value]
        return value

    for source in popup["objects"]:
        entry = moved(json.loads(json.dumps(source)))
        entry["id"] = source["id"] + shift
        entry["parent"] = MATCH_UI if source is root else source["parent"] + shift
        for part in entry.get("components", []):
            if part["type"] == "CrateRewardPopup":
                part["type"] = "BonusRewardPopup"
        if source is root:
            entry["name"] = "BonusRewardPopup"
        tree.objects.append(entry)


def double_coins(tree):
    popup = 650
    tree.add(popup, "DoubleCoinsRewardPopup", MATCH_UI, stretch(),
             image("sprites/ui/panels/dim.svg", sliced=True, taps=True), component("CanvasGroup"),
             component("DoubleCoinsRewardPopup", m_coinsValueText=ref(653), m_closeButton=ref(655)))
    tree.add(651, "Window", popup, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, 0), (480, 300)),
             image("sprites/ui/panels/panel_dark.svg", sliced=True, taps=True))
    tree.add(652, "Icon", 651, rect((0.5, 1), (0.5, 1), (1, 1), (-10, -50), (64, 64)), image("sprites/ui/currency/coin.svg"))
    tree.add(653, "Value", 651, rect((0.5, 1), (0.5, 1), (0, 1), (10, -50), (200, 64)), text(44, "MiddleLeft", GOLD, "0"))
    labelled_button(tree, 655, "CloseButton", 651, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 30), (220, 64)), "CLOSE")


def power_up_entry():
    tree = Tree()
    tree.add(1, "HUDPowerUp", None, rect((0, 1), (0, 1), (0, 1), (0, 0), (220, 46)),
             image("sprites/ui/hud/powerup_entry.svg"),
             component("CanvasGroup", m_blocksRaycasts=False, m_interactable=False),
             component("Animator", m_controller="animations/ui/hud/PowerUpEntry.controller.json"),
             component("HUDPowerUp", m_powerUpIcon=ref(2), m_durationGauge=ref(4), m_name=ref(3), m_fillBar=ref(5),
                       m_animator=ref(1)))
    tree.add(2, "Icon", 1, rect((0, 0.5), (0, 0.5), (0, 0.5), (4, 0), (40, 40)), image())
    tree.add(3, "Name", 1, rect((0, 1), (1, 1), (0, 1), (50, -3), (-58, 24)), text(18, "MiddleLeft", "#FFFFFF"))
    tree.add(4, "Duration", 1, rect((0, 0), (1, 0), (0, 0), (50, 6), (-60, 10)), image(color="#00000099"),
             gauge(5))
    tree.add(5, "Fill", 4, stretch(), image(color="#FFFFFF"))
    write(ROOT / "templates" / "ui" / "HUDPowerUp.json", {"objects": tree.objects})


# --- The overhead display of a fighter ----------------------------------------------------------------------

def overhead(fighter):
    objects = [o for o in fighter["objects"] if not 20 <= o["id"] < 40]
    ui = next(o for o in objects if o["name"] == "UI")
    ui["components"] = [
        rect(),
        component("Canvas", m_sortingOrder=3, m_ignoreSafeArea=True),
        component("PlayerUI", m_nickname=ref(23), m_lifeBar=ref(25), m_rank=ref(27), m_coins=ref(28),
                  m_animator=ref(20), m_goal=ref(32), m_pickupGoalIcon="sprites/ui/hud/bot_goal_pickup.svg",
                  m_chestGoalIcon="sprites/ui/hud/bot_goal_chest.svg",
                  m_fightGoalIcon="sprites/ui/hud/bot_goal_fight.svg"),
    ]
    tree = Tree()
    display = tree.add(20, "Display", ui["id"], rect((0, 0), (0, 0), (0.5, 0), (0, 0), (180, 60)),
                       component("CanvasGroup", m_blocksRaycasts=False, m_interactable=False),
                       component("WorldLabel"),
                       component("Animator", m_controller="animations/ui/hud/Overhead.controller.json"))
    tree.add(23, "Nickname", display, rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 26)), text(17, color="#FFFFFF"))
    tree.add(28, "Coins", display, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (90, 28)),
             component("UIPlayerCoins", m_amount=ref(30)), active=False)
    tree.add(29, "Icon", 28, rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (24, 24)), image("sprites/ui/currency/coin.svg"))
    tree.add(30, "Amount", 28, rect((0, 0), (1, 1), (0, 0.5), (28, 0), (-28, 0)), text(22, "MiddleLeft", GOLD, "0"))
    tree.add(25, "Bar", display, rect((0.5, 0), (0.5, 0), (0.5, 0), (12, 6), (90, 16)),
             image("sprites/ui/hud/lifebar_frame.svg"), gauge(26),
             component("UIPlayerLifeBar", healthSlider=ref(25), fillImage=ref(26), widthPerUnit=0.9,
                       botWidthPerUnit=1.0, normalColor="#FFFFFF", shieldedColor="#D6ECFF",
                       m_normalFill="sprites/ui/hud/lifebar_fill.svg", m_botFill="sprites/ui/hud/lifebar_fill_bot.svg",
                       m_shieldedFill="sprites/ui/hud/lifebar_fill_shield.svg"))
    tree.add(31, "FillArea", 25, stretch(4, 4, 4, 4))
    tree.add(26, "Fill", 31, stretch(), image("sprites/ui/hud/lifebar_fill.svg"))
    tree.add(27, "Rank", 25, rect((0, 0.5), (0, 0.5), (1, 0.5), (-3, 0), (28, 28)), image("sprites/ui/ranks/rank_0.svg"))
    # A bot's goal, right of its life bar (shown by PlayerUI.setGoal).
    tree.add(32, "Goal", 25, rect((1, 0.5), (1, 0.5), (0, 0.5), (3, 0), (28, 28)), image("sprites/ui/hud/bot_goal_pickup.svg"),
             active=False)
    fighter["objects"] = objects + tree.objects
    return fighter


# --- The Normal scene -----------------------------------------------------------------------------------------

def normal_scene(scene):
    def kept(entry):
        return not (100 <= entry["id"] < 130 or 200 <= entry["id"] < 700)

    objects = [o for o in scene["objects"] if kept(o)]
    match_ui = next(o for o in objects if o["id"] == MATCH_UI)
    match_ui["components"] = [
        stretch(),
        # The screens fill the reference screen: the interface scale may shrink them, never grow them off it
        # (the HUD, on its own canvas, grows with it).
        component("Canvas", m_scaleMode="ScaleWithScreenSize", m_referenceResolution=[1280, 720],
                  m_matchWidthOrHeight=0.5, m_sortingOrder=10, m_maxUserScale=1),
        {"type": "GraphicRaycaster"},
        component("NormalModeUIManager", m_panels=[ref(200), ref(300), ref(350), ref(400)],
                  m_popups=[ref(130), ref(600), ref(650)], m_resumePrompt=ref(140)),
    ]
    tree = Tree()
    hud(tree)
    pause(tree)
    game_over(tree)
    result(tree)
    # The screens come right after their manager, the resume prompt stays last (drawn over them).
    at = next(i for i, o in enumerate(objects) if o["id"] == MATCH_UI) + 1
    # The popups after the screens, so they draw over them.
    popups = Tree()
    reward_popup(popups)
    double_coins(popups)
    prompt = next(i for i, o in enumerate(objects) if o["id"] == 140)
    scene["objects"] = objects[:at] + tree.objects + objects[at:prompt] + popups.objects + objects[prompt:]
    return scene


# --- The tutorial scene ---------------------------------------------------------------------------------------

MATCH_DEMO = 21
COLLECTIBLES = 4
PAUSE_PANEL = 300
# Weapons to find, by name: the match puts them on the waypoints nearest its arena's tutorial spawn.
TUTORIAL_WEAPONS = 3


def tutorial_overlay(tree):
    """The message line, the tap-to-continue area and the three hints, over the HUD and under the pause screen."""
    panel = 700
    tree.add(panel, "NormalModeTutorialPanel", MATCH_UI, stretch(),
             component("NormalModeTutorialPanel", m_nextHitbox=ref(710), m_message=ref(702), m_moveTuto=ref(720),
                       m_shootTuto=ref(730), m_bankTuto=ref(740), m_moveTutoWebgl=ref(723)))
    tree.add(701, "MessageBox", panel, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -150), (940, 100)),
             image("sprites/ui/panels/panel_dark.svg", sliced=True))
    tree.add(702, "Message", 701, stretch(24, 10, 24, 10), text(30, color="#FFFFFF"))
    # The whole screen below the HUD's top row continues, so a tap anywhere does; the pause button stays free.
    tree.add(710, "NextHitbox", panel, stretch(0, 0, 0, 110), image(color="#00000001", taps=True),
             component("PushButton", m_colors=BUTTON_COLORS, m_transition="None"))
    tree.add(711, "Tap", 710, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 150), (96, 96)),
             image("sprites/ui/tutorial/hint_tap.svg"))
    tree.add(712, "Prompt", 710, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 90), (760, 48)), text(26, color=GOLD),
             device_prompt(["Fire"], "TUTO_PRESS_TO_CONTINUE", touch_term="TUTO_TAP_ONLY_TO_CONTINUE",
                           any_term="TUTO_TAP_TO_CONTINUE"))
    # The hints point down at the half of the screen whose stick they name.
    tree.add(720, "MoveTuto", panel, rect((0.25, 0), (0.25, 0), (0.5, 0), (0, 170), (240, 240)), active=False)
    tree.add(721, "Stick", 720, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (150, 150)),
             image("sprites/ui/sticks/move_base.svg"))
    tree.add(722, "Arrow", 720, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (64, 86)),
             image("sprites/ui/tutorial/hint_arrow.svg"))
    tree.add(723, "Keys", 720, rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -6), (320, 40)),
             text(24, color="#FFFFFF"),
             device_prompt(["Vertical", "-Horizontal", "-Vertical", "Horizontal"], "TUTO_KEYS_FOUR",
                           pad_term="TUTO_LEFT_STICK"))
    tree.add(730, "ShootTuto", panel, rect((0.75, 0), (0.75, 0), (0.5, 0), (0, 170), (240, 240)), active=False)
    tree.add(731, "Stick", 730, rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (150, 150)),
             image("sprites/ui/sticks/aim_base.svg"))
    tree.add(732, "Arrow", 730, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (64, 86)),
             image("sprites/ui/tutorial/hint_arrow.svg"))
    tree.add(733, "Keys", 730, rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -6), (320, 40)),
             text(24, color="#FFFFFF"),
             device_prompt(["Vertical2Android", "-Horizontal2Android", "-Vertical2Android", "Horizontal2Android"],
                           "TUTO_KEYS_FOUR", pad_term="TUTO_RIGHT_STICK"))
    tree.add(740, "BankTuto", panel, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -40), (420, 180)), active=False)
    tree.add(741, "Coin", 740, rect((0, 0.5), (0, 0.5), (0, 0.5), (20, 0), (84, 84)),
             image("sprites/ui/currency/coin.svg"))
    tree.add(742, "Arrow", 740, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (-20, 0), (96, 72)),
             image("sprites/ui/icons/play.svg"))
    tree.add(743, "Chest", 740, rect((1, 0.5), (1, 0.5), (1, 0.5), (-10, 0), (160, 160)),
             image("sprites/arena/chest/closed.svg"))


def tutorial_scene(normal):
    scene = json.loads(json.dumps(normal))
    objects = [o for o in scene["objects"] if o["id"] != MATCH_DEMO]
    for entry in objects:
        for part in entry.get("components", []):
            if part["type"] == "NormalModeSceneManager":
                part["type"] = "NormalModeTutorialSceneManager"
                entry["name"] = "NormalModeTutorialSceneManager"
            if part["type"] == "NormalModeUIManager":
                part["type"] = "NormalModeTutorialUIManager"
                part["fields"]["m_tutorialPanel"] = ref(700)
    overlay = Tree()
    tutorial_overlay(overlay)
    at = next(i for i, o in enumerate(objects) if o["id"] == PAUSE_PANEL)
    weapons = [{"id": 750 + i, "name": "TutorialWeapon", "parent": COLLECTIBLES, "position": [0, 0],
                "template": "templates/collectibles/CollectibleWeapon.json"} for i in range(TUTORIAL_WEAPONS)]
    scene["objects"] = objects[:at] + overlay.objects + objects[at:] + weapons
    return scene


def main():
    normal = normal_scene(json.loads(NORMAL.read_text()))
    write(NORMAL, normal)
    write(TUTORIAL, tutorial_scene(normal))
    write(FIGHTER, overhead(json.loads(FIGHTER.read_text())), indent=2)
    power_up_entry()


if __name__ == "__main__":
    main()
