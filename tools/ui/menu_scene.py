#!/usr/bin/env python3
"""Writes the main menu scene (assets/scenes/MainMenu.json): the main panel, the shop, the settings, the
leave-game question and the menu's popups, laid out on the 1280 x 720 reference canvas.

    python3 tools/ui/menu_scene.py

The layout is written here rather than by hand so that every button, row and shop item is built the same
way. To add a settings row, call one of the *_row helpers in settings_panel() and give the returned control
to the SettingsPanel field that reads it.
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2] / "assets"

INK = "#2A1D1A"
CREAM = "#FFF4E0"
GOLD = "#FFE27A"
BUTTON_COLORS = {"m_NormalColor": "#FFFFFF", "m_HighlightedColor": "#F2F2F2", "m_PressedColor": "#C8C8C8",
                 "m_SelectedColor": "#FFE38A", "m_DisabledColor": "#C8C8C880"}

CHARACTERS = ["Cat", "Kitty", "Giraf", "Deer", "Racoon", "Rabbit", "Rhino", "Squid", "Squirel", "Wolf"]
WEAPONS = ["Pistol", "Uzi", "Shotgun", "BouncingGun", "DualGun", "RocketLauncher", "FourWayGun", "Gatling",
           "Lazer", "Sniper", "Splasher", "MissileLaucher"]
POWER_UPS = ["SpeedUp", "FireRateUp", "PickupMagnet", "Shield", "PickupMultiplier", "InfiniteAmmo", "Vampirisme"]
UPGRADES = ["ChestCapacity", "CoinsDrop", "HeartDrop", "CoinSaver", "BankInterest", "StartWithWeapon"]
CRATE_OFFERS = ["Level1", "Level2", "Level3"]


class Scene:
    def __init__(self):
        self.objects = []
        self.next_id = 1

    def add(self, name, parent=None, components=(), active=True, object_id=None, **extra):
        if object_id is None:
            object_id = self.next_id
        self.next_id = max(self.next_id, object_id) + 1
        entry = {"id": object_id, "name": name}
        if parent is not None:
            entry["parent"] = parent
        if not active:
            entry["active"] = False
        entry.update(extra)
        if components:
            entry["components"] = list(components)
        self.objects.append(entry)
        return object_id


def ref(object_id):
    return {"ref": object_id}


def rect(anchor_min=(0, 0), anchor_max=(1, 1), size=(0, 0), position=(0, 0), pivot=(0.5, 0.5)):
    return {"type": "RectTransform", "fields": {"m_anchorMin": list(anchor_min), "m_anchorMax": list(anchor_max),
                                                "m_pivot": list(pivot), "m_anchoredPosition": list(position),
                                                "m_sizeDelta": list(size)}}


def at(x, y, w, h, pivot=(0.5, 0.5)):
    """A box of w x h reference pixels whose pivot sits at the fraction (x, y) of the parent."""
    return rect((x, y), (x, y), (w, h), (0, 0), pivot)


def image(sprite=None, sliced=False, raycast=False, color=None, material=None, preserve=False):
    fields = {"m_raycastTarget": raycast}
    if sprite:
        fields["m_sprite"] = sprite
    if sliced:
        fields["m_type"] = "Sliced"
    if color:
        fields["m_color"] = color
    if material:
        fields["m_material"] = material
    if preserve:
        fields["m_preserveAspect"] = True
    return {"type": "Image", "fields": fields}


def text_component(size, align="MiddleCenter", color=CREAM, outline=True, text=None, best_fit=True):
    fields = {"m_fontSize": size, "m_alignment": align, "m_color": color, "m_raycastTarget": False}
    if text is not None:
        fields["m_text"] = text
    if best_fit:
        fields.update({"m_bestFit": True, "m_minSize": 10, "m_maxSize": size})
    if outline:
        fields.update({"m_effect": "Outline", "m_effectColor": INK, "m_effectDistance": [2, 2]})
    return {"type": "Text", "fields": fields}


def label(scene, parent, box, size, term=None, text=None, align="MiddleCenter", color=CREAM, outline=True,
          name="Label"):
    components = [box, text_component(size, align, color, outline, text)]
    if term:
        components.append({"type": "LocalizedText", "fields": {"m_term": term}})
    return scene.add(name, parent, components)


def key_hint(scene, parent, box, align="MiddleCenter"):
    """The keys or pad buttons that choose and go back, for the device last used (blank on touch)."""
    return scene.add("KeyHint", parent, [box, text_component(22, align, CREAM),
                                         {"type": "DevicePrompt", "fields": {"m_axes": ["Submit", "Cancel"],
                                                                             "m_keyTerm": "PROMPT_CHOOSE_BACK"}}])


def below():
    """Just under the bottom edge of the parent, centred (a popup window's key hint)."""
    return rect((0.5, 0), (0.5, 0), (720, 34), (0, -10), (0.5, 1))


def button(scene, parent, name, box, term=None, sprite="sprites/ui/buttons/button_primary.svg", icon=None,
           font=28, extra=()):
    button_id = scene.next_id
    fields = {"m_targetGraphic": ref(button_id), "m_colors": BUTTON_COLORS,
              "m_spriteState": {"m_DisabledSprite": "sprites/ui/buttons/button_disabled.svg"}}
    scene.add(name, parent, [box, image(sprite, sliced=True, raycast=True),
                             {"type": "PushButton", "fields": fields}, *extra], object_id=button_id)
    if icon:
        scene.add("Icon", button_id, [rect((0, 0.5), (0, 0.5), (44, 44), (14, 0), (0, 0.5)),
                                      image(icon, preserve=True)])
    if term:
        offset = 24 if icon else 0
        label_box = rect((0, 0), (1, 1), (-24 - offset, -8), (offset / 2 + 4, 0))
        fields["m_text"] = ref(label(scene, button_id, label_box, font, term))
    return button_id


def round_button(scene, parent, name, box, icon):
    button_id = button(scene, parent, name, box, sprite="sprites/ui/buttons/button_round.svg")
    scene.add("Icon", button_id, [rect((0.2, 0.2), (0.8, 0.8)), image(icon, preserve=True)])
    return button_id


def window(scene, parent, name, box, dark=True):
    sprite = "sprites/ui/panels/panel_dark.svg" if dark else "sprites/ui/panels/panel.svg"
    return scene.add(name, parent, [box, image(sprite, sliced=True, raycast=True)])


def currency_bar(scene, parent, x, y):
    """The coin and diamond balances, counting up when they change."""
    bar = scene.add("Currencies", parent, [at(x, y, 420, 56, (1, 1)),
                                           image("sprites/ui/panels/panel_dark.svg", sliced=True)])
    scene.add("CoinIcon", bar, [at(0.06, 0.5, 40, 40), image("sprites/ui/currency/coin.svg", preserve=True)])
    scene.add("UISoftCurrencyUpdater", bar, [rect((0.12, 0), (0.5, 1), (0, 0)),
                                             text_component(28, "MiddleLeft", GOLD, best_fit=False),
                                             {"type": "UISoftCurrencyUpdater"}])
    scene.add("DiamondIcon", bar, [at(0.56, 0.5, 40, 40), image("sprites/ui/currency/diamond.svg", preserve=True)])
    scene.add("UIHardCurrencyUpdater", bar, [rect((0.62, 0), (1, 1), (0, 0)),
                                             text_component(28, "MiddleLeft", "#9FE8FF", best_fit=False),
                                             {"type": "UIHardCurrencyUpdater"}])
    return bar


def back_button(scene, parent):
    return round_button(scene, parent, "BackButton", at(0.035, 0.93, 64, 64), "sprites/ui/icons/back.svg")


def title(scene, parent, term, y=0.93):
    return label(scene, parent, rect((0.2, y - 0.05), (0.8, y + 0.05)), 48, term, name="Title")


# Toggles and sliders sound when the player changes them, as buttons click.
CONTROL_SOUND = {"type": "ControlSound"}


def toggle(scene, parent, name, box, on_icon=None, off_icon=None):
    toggle_id = scene.next_id
    fields = {"m_isOn": False, "m_colors": BUTTON_COLORS}
    scene.add(name, parent, [box, image("sprites/ui/panels/panel.svg", sliced=True, raycast=True),
                             {"type": "Toggle", "fields": fields}, CONTROL_SOUND], object_id=toggle_id)
    fields["m_targetGraphic"] = ref(toggle_id)
    if on_icon:
        fields["m_onObject"] = ref(scene.add("On", toggle_id, [rect((0.15, 0.15), (0.85, 0.85)),
                                                               image(on_icon, preserve=True)]))
        fields["m_offObject"] = ref(scene.add("Off", toggle_id, [rect((0.15, 0.15), (0.85, 0.85)),
                                                                 image(off_icon, preserve=True)]))
    else:
        fields["m_graphic"] = ref(scene.add("Checkmark", toggle_id, [rect((0.15, 0.15), (0.85, 0.85)),
                                                                     image("sprites/ui/icons/check.svg",
                                                                           preserve=True)]))
    return toggle_id


def slider(scene, parent, name, box, low, high, value):
    slider_id = scene.next_id
    fields = {"m_minValue": low, "m_maxValue": high, "m_value": value, "m_colors": BUTTON_COLORS}
    scene.add(name, parent, [box, image("sprites/ui/panels/panel.svg", sliced=True, raycast=True),
                             {"type": "Slider", "fields": fields}, CONTROL_SOUND], object_id=slider_id)
    # The fill spans the value's share of an area inset from the slider's rounded ends.
    area = scene.add("FillArea", slider_id, [rect((0, 0), (1, 1), (-28, -18))])
    fill = scene.add("Fill", area, [rect((0, 0), (0.5, 1)), image(color="#009E73")])
    handle = scene.add("Handle", slider_id, [at(0.5, 0.5, 44, 44),
                                             image("sprites/ui/buttons/button_round.svg")])
    fields.update({"m_fillRect": ref(fill), "m_handleRect": ref(handle), "m_targetGraphic": ref(handle)})
    return slider_id


# --- Settings rows: a label on the left, the control on the right ---------------------------------------------

ROW_HEIGHT = 52  # nine rows fit the window; more scroll (drag on the labels)

def row(scene, parent, name, term):
    row_id = scene.add(name, parent, [rect((0, 1), (0, 1), (900, ROW_HEIGHT), (0, 0), (0, 1))])
    label(scene, row_id, rect((0, 0), (0.45, 1), (0, 0)), 28, term, align="MiddleLeft")
    return row_id


def toggle_row(scene, parent, name, term, on_icon=None, off_icon=None):
    row_id = row(scene, parent, name, term)
    return toggle(scene, row_id, "Toggle", at(0.5, 0.5, 48, 48, (0, 0.5)), on_icon, off_icon)


def slider_row(scene, parent, name, term, low, high, value):
    row_id = row(scene, parent, name, term)
    return slider(scene, row_id, "Slider", at(0.5, 0.5, 420, 36, (0, 0.5)), low, high, value)


def language_row(scene, parent):
    row_id = row(scene, parent, "LanguageRow", "LANGUAGE")
    previous = round_button(scene, row_id, "Previous", at(0.5, 0.5, 46, 46, (0, 0.5)),
                                "sprites/ui/icons/back.svg")
    name = label(scene, row_id, at(0.73, 0.5, 300, 52), 28, name="LanguageName")
    following = round_button(scene, row_id, "Next", at(0.97, 0.5, 46, 46, (1, 0.5)),
                                 "sprites/ui/icons/play.svg")
    selector = scene.add("LanguageSelector", row_id, [
        {"type": "LanguageSelector", "fields": {"m_previousButton": ref(previous), "m_nextButton": ref(following),
                                                "m_languageText": ref(name)}}])
    return selector


def choice_row(scene, parent, name, term, choice_terms):
    """Exclusive choices side by side (a toggle group, one always on); answers the toggles' ids in order."""
    row_id = row(scene, parent, name, term)
    group = scene.add("Choices", row_id, [at(0.5, 0.5, 420, 46, (0, 0.5)),
                                          {"type": "ToggleGroup", "fields": {"m_allowSwitchOff": False}},
                                          {"type": "HorizontalLayoutGroup", "fields": {"m_spacing": 8,
                                                                                       "m_childControlWidth": True,
                                                                                       "m_childControlHeight": True}}])
    toggles = []
    for choice in choice_terms:
        toggle_id = scene.next_id
        fields = {"m_isOn": False, "m_group": ref(group), "m_targetGraphic": ref(toggle_id),
                  "m_colors": BUTTON_COLORS}
        scene.add("Choice", group, [rect((0, 0), (0, 0), (150, 46)),
                                    image("sprites/ui/panels/panel.svg", sliced=True, raycast=True),
                                    {"type": "Toggle", "fields": fields}, CONTROL_SOUND], object_id=toggle_id)
        fields["m_graphic"] = ref(scene.add("Selected", toggle_id, [rect((0.14, 0.12), (0.86, 0.24)),
                                                                    image(color="#D55E00")]))
        label(scene, toggle_id, rect((0, 0.2), (1, 1)), 24, choice, color=INK, outline=False)
        toggles.append(toggle_id)
    return toggles


def button_row(scene, parent, name, term, button_term, sprite):
    row_id = row(scene, parent, name, term)
    return button(scene, row_id, "Button", at(0.5, 0.5, 300, 48, (0, 0.5)), button_term, sprite)


# --- Panels ---------------------------------------------------------------------------------------------------

def panel_root(scene, ui, kind, fields, extra=()):
    """A full-screen panel over a dimmed menu; answers its id."""
    return scene.add(kind, ui, [rect(), image("sprites/ui/panels/dim.svg", raycast=True), *extra,
                                {"type": kind, "fields": fields}])


def main_panel(scene, ui):
    panel = scene.next_id
    fields = {}
    scene.add("MainPanel", ui, [rect(), {"type": "MainPanel", "fields": fields}], object_id=panel)
    label(scene, panel, rect((0.03, 0.84), (0.5, 0.98)), 72, text="Quillmoor", align="MiddleLeft", name="Title")
    currency_bar(scene, panel, 0.98, 0.97)

    # First in the panel, so keys and pads start on Play.
    play = button(scene, panel, "PlayButton", at(0.78, 0.52, 380, 120), "PLAY", icon="sprites/ui/icons/play.svg",
                  font=48)
    shop = button(scene, panel, "ShopButton", at(0.78, 0.32, 380, 84), "SHOP", icon="sprites/ui/icons/shop.svg",
                  sprite="sprites/ui/buttons/button_secondary.svg", font=34)
    settings = button(scene, panel, "SettingsButton", at(0.78, 0.17, 380, 84), "SETTINGS",
                      icon="sprites/ui/icons/settings.svg", sprite="sprites/ui/buttons/button_secondary.svg",
                      font=34)
    stage = window(scene, panel, "CharacterStage", at(0.3, 0.47, 520, 500), dark=False)
    preview = scene.add("Preview", stage, [at(0.5, 0.56, 300, 300),
                                           image(material="ui/materials/Greyscale.json", preserve=True)])
    locked = scene.add("Locked", stage, [at(0.8, 0.85, 64, 64), image("sprites/ui/icons/lock.svg", preserve=True)])
    name = label(scene, stage, rect((0.15, 0.16), (0.85, 0.28)), 36, name="CharacterName")
    previous = round_button(scene, stage, "Previous", at(0.08, 0.56, 72, 72), "sprites/ui/icons/back.svg")
    following = round_button(scene, stage, "Next", at(0.92, 0.56, 72, 72), "sprites/ui/icons/play.svg")
    selector = scene.add("CharacterSelector", stage, [
        {"type": "CharacterSelector", "fields": {"m_previousButton": ref(previous), "m_nextButton": ref(following),
                                                 "m_previewImage": ref(preview), "m_nameText": ref(name),
                                                 "m_lockedObject": ref(locked)}}])

    field_id = scene.next_id
    scene.add("NicknameField", stage, [at(0.5, 0.07, 400, 56), image("sprites/ui/panels/panel_dark.svg",
                                                                        sliced=True, raycast=True),
                                       {"type": "InputField", "fields": {"m_characterLimit": 16,
                                                                         "m_caretColor": "#FFFFFF"}},
                                       CONTROL_SOUND],
              object_id=field_id)
    typed = scene.add("Text", field_id, [rect((0, 0), (1, 1), (-32, -8)),
                                         text_component(28, "MiddleCenter", CREAM, outline=False, text="",
                                                        best_fit=False)])
    hint = label(scene, field_id, rect((0, 0), (1, 1), (-32, -8)), 28, "NICKNAME_HINT", color="#B8A9C9",
                 outline=False, name="Placeholder")
    field = next(o for o in scene.objects if o["id"] == field_id)
    field["components"][2]["fields"].update({"m_textComponent": ref(typed), "m_placeholder": ref(hint)})

    arena_card(scene, panel)
    key_hint(scene, panel, at(0.78, 0.04, 440, 32))

    fields.update({"m_playButton": ref(play), "m_shopButton": ref(shop), "m_settingsButton": ref(settings),
                   "m_nicknameField": ref(field_id), "m_characterSelector": ref(selector)})
    return panel


def arena_card(scene, panel):
    """The arena the next match plays: its preview picture (drawn from its map at build time) and name."""
    card = window(scene, panel, "ArenaStage", at(0.78, 0.76, 380, 180), dark=False)
    preview = scene.add("Preview", card, [at(0.5, 0.6, 224, 112), image(preserve=True)])
    name = label(scene, card, rect((0.2, 0.04), (0.8, 0.26)), 28, name="ArenaName")
    previous = round_button(scene, card, "Previous", at(0.1, 0.6, 56, 56), "sprites/ui/icons/back.svg")
    following = round_button(scene, card, "Next", at(0.9, 0.6, 56, 56), "sprites/ui/icons/play.svg")
    return scene.add("ArenaSelector", card, [
        {"type": "ArenaSelector", "fields": {"m_previousButton": ref(previous), "m_nextButton": ref(following),
                                             "m_previewImage": ref(preview), "m_nameText": ref(name)}}])


def settings_panel(scene, ui):
    fields = {}
    panel = panel_root(scene, ui, "SettingsPanel", fields)
    title(scene, panel, "SETTINGS")
    fields["m_backButton"] = ref(back_button(scene, panel))
    frame = window(scene, panel, "Window", at(0.5, 0.44, 1000, 580))
    view = scene.next_id
    scene.add("List", frame, [rect((0, 0), (1, 1), (-48, -40)), {"type": "RectMask2D"},
                              {"type": "ScrollRect", "fields": {"m_content": ref(view + 1), "m_vertical": True,
                                                                "m_horizontal": False,
                                                                "m_movementType": "Clamped"}}],
              object_id=view)
    content = scene.add("Rows", view, [rect((0, 1), (1, 1), (0, 0), (0, 0), (0.5, 1)),
                                       {"type": "VerticalLayoutGroup",
                                        "fields": {"m_padding": {"left": 24, "right": 24, "top": 8, "bottom": 8},
                                                   "m_spacing": 6, "m_childControlWidth": True}},
                                       {"type": "ContentSizeFitter", "fields": {"m_verticalFit": "PreferredSize"}}])
    fields["m_languageSelector"] = ref(language_row(scene, content))
    fields["m_soundToggle"] = ref(toggle_row(scene, content, "SoundRow", "SOUND", "sprites/ui/icons/sound_on.svg",
                                             "sprites/ui/icons/sound_off.svg"))
    fields["m_musicSlider"] = ref(slider_row(scene, content, "MusicRow", "MUSIC_VOLUME", 0, 1, 1))
    fields["m_sfxSlider"] = ref(slider_row(scene, content, "EffectsRow", "EFFECTS_VOLUME", 0, 1, 1))
    fields["m_fixedSticksToggle"] = ref(toggle_row(scene, content, "FixedSticksRow", "FIXED_STICKS"))
    fields["m_stickSizeSlider"] = ref(slider_row(scene, content, "StickSizeRow", "STICK_SIZE", 0.5, 2, 1))
    fields["m_stickOpacitySlider"] = ref(slider_row(scene, content, "StickOpacityRow", "STICK_OPACITY", 0.1, 1, 1))
    fields["m_leftHandedToggle"] = ref(toggle_row(scene, content, "LeftHandedRow", "LEFT_HANDED"))
    fields["m_botDifficultyToggles"] = [ref(t) for t in choice_row(
        scene, content, "BotDifficultyRow", "BOT_DIFFICULTY", ["DIFFICULTY_EASY", "DIFFICULTY_NORMAL", "DIFFICULTY_HARD"])]
    fields["m_controlsButton"] = ref(button_row(scene, content, "ControlsRow", "CONTROLS", "OPEN",
                                                "sprites/ui/buttons/button_secondary.svg"))
    fields["m_touchLayoutButton"] = ref(button_row(scene, content, "TouchLayoutRow", "TOUCH_LAYOUT", "OPEN",
                                                   "sprites/ui/buttons/button_secondary.svg"))
    fields["m_optionsButton"] = ref(button_row(scene, content, "OptionsRow", "OPTIONS", "OPEN",
                                               "sprites/ui/buttons/button_secondary.svg"))
    fields["m_resetProgressionButton"] = ref(button_row(scene, content, "ResetRow", "RESET_PROGRESSION",
                                                        "RESET", "sprites/ui/buttons/button_danger.svg"))
    fields["m_exportProgressButton"] = ref(button_row(scene, content, "ExportRow", "PROGRESS_COPY", "PROGRESS_EXPORT",
                                                      "sprites/ui/buttons/button_secondary.svg"))
    fields["m_importProgressButton"] = ref(button_row(scene, content, "ImportRow", "PROGRESS_RESTORE",
                                                      "PROGRESS_IMPORT", "sprites/ui/buttons/button_secondary.svg"))
    status = scene.add("TransferStatusRow", content, [rect((0, 1), (0, 1), (900, 48), (0, 0), (0, 1))])
    fields["m_progressTransferText"] = ref(label(scene, status, rect(), 26, color=GOLD, name="TransferStatus"))
    key_hint(scene, panel, at(0.8, 0.93, 420, 32))
    return panel


def leave_game_panel(scene, ui):
    fields = {}
    panel = panel_root(scene, ui, "LeaveGamePanel", fields)
    frame = window(scene, panel, "Window", at(0.5, 0.5, 640, 300))
    label(scene, frame, rect((0.05, 0.5), (0.95, 0.9)), 38, "LEAVE_GAME_QUESTION", name="Question")
    fields["m_noButton"] = ref(button(scene, frame, "NoButton", at(0.28, 0.25, 220, 64), "NO",
                                      sprite="sprites/ui/buttons/button_secondary.svg"))
    fields["m_yesButton"] = ref(button(scene, frame, "YesButton", at(0.72, 0.25, 220, 64), "YES",
                                       sprite="sprites/ui/buttons/button_danger.svg"))
    key_hint(scene, frame, below())
    return panel


# --- Popups ---------------------------------------------------------------------------------------------------

def popup_root(scene, ui, name, kind, fields):
    return scene.add(name, ui, [rect(), image("sprites/ui/panels/dim.svg", sliced=True, raycast=True,
                                              material="ui/materials/PopupBlur.json"),
                                {"type": "CanvasGroup"},
                                {"type": "Animator", "fields": {"m_controller": "animations/ui/Popup.controller.json",
                                                                "m_updateMode": "UnscaledTime"}},
                                {"type": kind, "fields": fields}])


def reset_confirmation_popup(scene, ui):
    fields = {}
    popup = popup_root(scene, ui, "ResetConfirmationPopup", "ResetConfirmationPopup", fields)
    frame = window(scene, popup, "Window", at(0.5, 0.5, 760, 420))
    label(scene, frame, rect((0.05, 0.72), (0.95, 0.94)), 38, "RESET_QUESTION", name="Question")
    fields["m_lossText"] = ref(label(scene, frame, rect((0.06, 0.34), (0.94, 0.72)), 26, align="MiddleCenter",
                                     name="Loss"))
    fields["m_declineButton"] = ref(button(scene, frame, "NoButton", at(0.28, 0.16, 240, 64), "NO",
                                           sprite="sprites/ui/buttons/button_secondary.svg"))
    fields["m_acceptButton"] = ref(button(scene, frame, "YesButton", at(0.72, 0.16, 240, 64), "RESET",
                                          sprite="sprites/ui/buttons/button_danger.svg"))
    key_hint(scene, frame, below())
    return popup


def import_confirmation_popup(scene, ui):
    fields = {}
    popup = popup_root(scene, ui, "ImportConfirmationPopup", "ImportConfirmationPopup", fields)
    frame = window(scene, popup, "Window", at(0.5, 0.5, 760, 360))
    label(scene, frame, rect((0.05, 0.66), (0.95, 0.92)), 38, "IMPORT_QUESTION", name="Question")
    label(scene, frame, rect((0.06, 0.36), (0.94, 0.64)), 26, "IMPORT_LOSS", name="Loss")
    fields["m_declineButton"] = ref(button(scene, frame, "NoButton", at(0.28, 0.17, 240, 64), "NO",
                                           sprite="sprites/ui/buttons/button_secondary.svg"))
    fields["m_acceptButton"] = ref(button(scene, frame, "YesButton", at(0.72, 0.17, 240, 64), "PROGRESS_IMPORT",
                                          sprite="sprites/ui/buttons/button_danger.svg"))
    key_hint(scene, frame, below())
    return popup


# --- Daily and tutorial rewards -------------------------------------------------------------------------------

def daily_reward_popup(scene, ui):
    fields = {}
    popup = popup_root(scene, ui, "DailyRewardPopup", "DailyRewardPopup", fields)
    frame = window(scene, popup, "Window", at(0.5, 0.5, 680, 500))
    label(scene, frame, rect((0.05, 0.82), (0.95, 0.96)), 46, "DAILY_REWARD_TITLE", color=GOLD, name="Title")
    label(scene, frame, rect((0.06, 0.67), (0.7, 0.79)), 30, "DAILY_REWARD_STREAK", align="MiddleRight",
          name="StreakLabel")
    fields["m_consecutiveDaysValue"] = ref(label(scene, frame, rect((0.73, 0.65), (0.94, 0.81)), 42, color=GOLD,
                                                 align="MiddleLeft", name="StreakValue"))
    rewards = scene.add("Rewards", frame, [rect((0.08, 0.4), (0.92, 0.63))])
    scene.add("CoinIcon", rewards, [rect((0.04, 0.1), (0.2, 0.9)), image("sprites/ui/currency/coin.svg", preserve=True)])
    fields["m_softCurrencyAmount"] = ref(label(scene, rewards, rect((0.21, 0), (0.5, 1)), 50, align="MiddleLeft",
                                               name="CoinAmount"))
    diamonds = scene.add("Diamonds", rewards, [rect((0.52, 0), (1, 1))])
    scene.add("DiamondIcon", diamonds, [rect((0, 0.1), (0.34, 0.9)),
                                        image("sprites/ui/currency/diamond.svg", preserve=True)])
    fields["m_hardCurrencyAmount"] = ref(label(scene, diamonds, rect((0.36, 0), (1, 1)), 50, color="#9FE8FF",
                                               align="MiddleLeft", name="DiamondAmount"))
    fields["m_hardCurrencyRewardGameObject"] = ref(diamonds)
    label(scene, frame, rect((0.06, 0.29), (0.94, 0.38)), 26, "DAILY_REWARD_NEXT", name="NextRewardLabel")
    fields["m_nextRewardCountdownValue"] = ref(label(scene, frame, rect((0.2, 0.18), (0.8, 0.29)), 40, color=GOLD,
                                                     name="NextRewardCountdown"))
    fields["m_closeButton"] = ref(button(scene, frame, "CloseButton", at(0.5, 0.09, 260, 64), "DAILY_REWARD_TAKE"))
    return popup


def free_coins_reward_popup(scene, ui):
    fields = {}
    popup = popup_root(scene, ui, "FreeCoinsRewardPopup", "FreeCoinsRewardPopup", fields)
    frame = window(scene, popup, "Window", at(0.5, 0.5, 600, 380))
    label(scene, frame, rect((0.05, 0.76), (0.95, 0.94)), 40, "TUTORIAL_REWARD_TITLE", color=GOLD, name="Title")
    scene.add("CoinIcon", frame, [at(0.32, 0.52, 88, 88), image("sprites/ui/currency/coin.svg", preserve=True)])
    fields["m_coinsValueText"] = ref(label(scene, frame, rect((0.42, 0.4), (0.9, 0.64)), 56, align="MiddleLeft",
                                           name="CoinsValue"))
    fields["m_closeButton"] = ref(button(scene, frame, "CloseButton", at(0.5, 0.15, 260, 64), "DAILY_REWARD_TAKE"))
    return popup


# --- Shop -----------------------------------------------------------------------------------------------------

CARD_SIZE = (228, 330)


def item_card(scene, parent, name, kind, fields, currency_icon, description=True, levels=False):
    """One shop item: picture, name, description, level line and a buy button carrying the price."""
    card = scene.next_id
    scene.add(name, parent, [rect((0, 1), (0, 1), CARD_SIZE, (0, 0), (0, 1)),
                             image("sprites/ui/panels/panel.svg", sliced=True),
                             {"type": kind, "fields": fields}], object_id=card)
    fields["m_preview"] = ref(scene.add("Preview", card, [at(0.5, 0.72, 130, 130), image(preserve=True)]))
    name_text = scene.add("Name", card, [rect((0.06, 0.43), (0.94, 0.53)), text_component(26, color=INK,
                                                                                          outline=False)])
    fields["m_nameText"] = ref(name_text)
    if description:
        fields["m_description"] = ref(scene.add("Description", card, [
            rect((0.07, 0.25), (0.93, 0.43)), text_component(18, color="#5A4636", outline=False)]))
    if levels:
        fields["m_levelValueText"] = ref(label(scene, card, rect((0.55, 0.86), (0.96, 0.97)), 22, color=GOLD,
                                               name="Level"))
        fields["m_unlockText"] = ref(label(scene, card, rect((0.45, 0.86), (0.96, 0.97)), 20, "UNLOCK",
                                           color=GOLD, name="Unlock"))
    buy = button(scene, card, "BuyButton", at(0.5, 0.11, 180, 56), sprite="sprites/ui/buttons/button_primary.svg")
    scene.add("CurrencyIcon", buy, [at(0.2, 0.5, 34, 34), image(currency_icon, preserve=True)])
    fields["m_priceValueText"] = ref(label(scene, buy, rect((0.34, 0), (0.95, 1)), 28, align="MiddleLeft",
                                           name="Price"))
    fields["m_buyButton"] = ref(buy)
    return card


def shop_tab_list(scene, parent, name):
    """A tab's scrollable row of items; answers (the list, its content)."""
    view = scene.next_id
    scene.add(name, parent, [rect((0.02, 0.04), (0.98, 0.76)), {"type": "RectMask2D"},
                             {"type": "ScrollRect", "fields": {"m_content": ref(view + 1), "m_vertical": False,
                                                               "m_horizontal": True,
                                                               "m_movementType": "Clamped"}}],
              object_id=view)
    content = scene.add("Items", view, [rect((0, 0), (0, 1), (0, 0), (0, 0), (0, 0.5)),
                                        {"type": "HorizontalLayoutGroup",
                                         "fields": {"m_padding": {"left": 16, "right": 16, "top": 24, "bottom": 8},
                                                    "m_spacing": 18}},
                                        {"type": "ContentSizeFitter", "fields": {"m_horizontalFit": "PreferredSize"}}])
    return view, content


def shop_panel(scene, ui):
    fields = {"m_itemsTabs": []}
    panel = panel_root(scene, ui, "ShopPanel", fields, [
        {"type": "Animator", "fields": {"m_controller": "animations/ui/shop/Shop.controller.json",
                                        "m_updateMode": "UnscaledTime"}}])
    fields["m_animator"] = ref(panel)
    fields["m_backButton"] = ref(back_button(scene, panel))
    fields["m_tabTitle"] = ref(label(scene, panel, rect((0.25, 0.88), (0.6, 0.98)), 44, name="TabTitle"))
    currency_bar(scene, panel, 0.98, 0.97)
    fields["m_notEnoughText"] = ref(label(scene, panel, rect((0.62, 0.78), (0.98, 0.86)), 26, color="#FF8A7A",
                                          name="NotEnough"))

    tabs = scene.add("Tabs", panel, [rect((0.03, 0.77), (0.6, 0.87)), {"type": "ToggleGroup",
                                                                       "fields": {"m_allowSwitchOff": False}},
                                     {"type": "HorizontalLayoutGroup", "fields": {"m_spacing": 10,
                                                                                  "m_childControlWidth": True,
                                                                                  "m_childControlHeight": True}}])
    pages = [("TAB_CHARACTERS", "sprites/ui/characters/Cat.svg"), ("TAB_WEAPONS", "sprites/ui/weapons/Uzi_preview.svg"),
             ("TAB_POWERUPS", "sprites/ui/powerups/Shield.svg"), ("TAB_UPGRADES", "sprites/ui/upgrades/ChestCapacity.svg"),
             ("TAB_CRATES", "sprites/ui/crates/shop_Level2.svg")]
    contents = []
    for term, icon in pages:
        toggle_id = scene.next_id
        toggle_fields = {"m_isOn": False, "m_group": ref(tabs), "m_targetGraphic": ref(toggle_id),
                         "m_colors": BUTTON_COLORS}
        scene.add("Tab", tabs, [rect((0, 0), (0, 0), (100, 64)), image("sprites/ui/panels/tab.svg", raycast=True),
                                {"type": "Toggle", "fields": toggle_fields}, CONTROL_SOUND], object_id=toggle_id)
        toggle_fields["m_graphic"] = ref(scene.add("Selected", toggle_id, [rect((0.1, 0.02), (0.9, 0.1)),
                                                                           image(color="#D55E00")]))
        scene.add("Icon", toggle_id, [rect((0.2, 0.15), (0.8, 0.95)), image(icon, preserve=True)])
        view, content = shop_tab_list(scene, panel, term.replace("TAB_", "").title() + "List")
        contents.append(content)
        fields["m_itemsTabs"].append({"title": term, "navButton": ref(toggle_id), "scrollView": ref(view)})

    diamond, coin = "sprites/ui/currency/diamond.svg", "sprites/ui/currency/coin.svg"
    for character in CHARACTERS:
        item_card(scene, contents[0], character, "CharacterShopItem", {"m_characterId": character}, diamond,
                  description=False)
    for weapon in WEAPONS:
        item_card(scene, contents[1], weapon, "WeaponShopItem", {"m_weaponId": weapon}, diamond)
    for power_up in POWER_UPS:
        item_card(scene, contents[2], power_up, "PowerUpShopItem", {"m_powerUpId": power_up}, diamond, levels=True)
    for upgrade in UPGRADES:
        item_card(scene, contents[3], upgrade, "UpgradeShopItem", {"m_upgradeId": upgrade}, diamond, levels=True)
    for offer in CRATE_OFFERS:
        item_card(scene, contents[4], offer, "CrateShopItem", {"m_crateId": offer}, coin)

    invitation = scene.add("TutorialBuyCrate", panel, [rect(), image("sprites/ui/panels/dim.svg", raycast=True)])
    frame = window(scene, invitation, "Window", at(0.5, 0.5, 720, 440))
    label(scene, frame, rect((0.05, 0.74), (0.95, 0.95)), 34, "TUTO_BUY_CRATE", name="Message")
    card = item_card(scene, frame, "TutorialCrate", "CrateShopItem", {"m_crateId": "Tutorial"}, coin)
    next(o for o in scene.objects if o["id"] == card)["components"][0] = at(0.5, 0.38, *CARD_SIZE)
    scene.add("Hint", frame, [at(0.8, 0.2, 72, 72), image("sprites/ui/tutorial/hint_tap.svg", preserve=True)])
    fields["m_tutorialBuyCrate"] = ref(invitation)

    ending = scene.add("TutorialEnd", panel, [rect(), image("sprites/ui/panels/dim.svg", raycast=True)])
    frame = window(scene, ending, "Window", at(0.5, 0.5, 720, 340))
    label(scene, frame, rect((0.06, 0.4), (0.94, 0.92)), 32, "TUTO_END", name="Message")
    fields["m_tutorialEnd"] = ref(ending)
    fields["m_tutorialEndButton"] = ref(button(scene, frame, "OkButton", at(0.5, 0.2, 240, 64), "TUTO_END_OK"))
    return panel


def shake_clip(target):
    """A short wobble of one currency icon."""
    curves = []
    for field, keys in (("rotation", [[0, 0], [0.05, -14], [0.12, 12], [0.19, -8], [0.26, 5], [0.32, 0]]),
                        ("scale.x", [[0, 1], [0.08, 1.25], [0.32, 1]]), ("scale.y", [[0, 1], [0.08, 1.25], [0.32, 1]])):
        curves.append({"path": target, "component": "Transform", "field": field, "keys": keys})
    return {"length": 0.32, "loop": False, "curves": curves}


def shop_animations():
    folder = ROOT / "animations" / "ui" / "shop"
    folder.mkdir(parents=True, exist_ok=True)
    clips = {"Idle": {"length": 0.1, "loop": True, "curves": []},
             "VibeHardCurrency": shake_clip("Currencies/DiamondIcon"),
             "VibeSoftCurrency": shake_clip("Currencies/CoinIcon")}
    for name, clip in clips.items():
        (folder / (name + ".clip.json")).write_text(json.dumps(clip, indent=1) + "\n")
    controller = {
        "parameters": [{"name": "VibeHardCurrency", "type": "Trigger"}, {"name": "VibeSoftCurrency", "type": "Trigger"}],
        "defaultState": "Idle",
        "states": [{"name": name, "clip": "animations/ui/shop/%s.clip.json" % name} for name in clips],
        "transitions": [
            {"from": "Any", "to": "VibeHardCurrency", "hasExitTime": False, "duration": 0, "canTransitionToSelf": True,
             "conditions": [{"parameter": "VibeHardCurrency", "mode": "If"}]},
            {"from": "Any", "to": "VibeSoftCurrency", "hasExitTime": False, "duration": 0, "canTransitionToSelf": True,
             "conditions": [{"parameter": "VibeSoftCurrency", "mode": "If"}]},
            {"from": "VibeHardCurrency", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0},
            {"from": "VibeSoftCurrency", "to": "Idle", "hasExitTime": True, "exitTime": 1, "duration": 0}]}
    (folder / "Shop.controller.json").write_text(json.dumps(controller, indent=1) + "\n")


def purchase_confirmation_popup(scene, ui):
    fields = {}
    popup = popup_root(scene, ui, "PurchaseConfirmationPopup", "PurchaseConfirmationPopup", fields)
    frame = window(scene, popup, "Window", at(0.5, 0.5, 640, 380))
    label(scene, frame, rect((0.05, 0.76), (0.95, 0.94)), 36, "BUY_QUESTION", name="Question")
    fields["m_itemNameText"] = ref(label(scene, frame, rect((0.05, 0.56), (0.95, 0.74)), 32, color=GOLD,
                                         name="ItemName"))
    for kind, icon in (("Hard", "sprites/ui/currency/diamond.svg"), ("Soft", "sprites/ui/currency/coin.svg")):
        group = scene.add(kind + "CurrencyPrice", frame, [rect((0.3, 0.38), (0.7, 0.54))])
        scene.add("Icon", group, [at(0.2, 0.5, 44, 44), image(icon, preserve=True)])
        price = label(scene, group, rect((0.35, 0), (1, 1)), 34, align="MiddleLeft", name="Price")
        key = "m_hardCurrency" if kind == "Hard" else "m_softCurrency"
        fields[key + "GameObject"] = ref(group)
        fields[key + "PriceValueText"] = ref(price)
    fields["m_declineButton"] = ref(button(scene, frame, "NoButton", at(0.28, 0.17, 220, 64), "NO",
                                           sprite="sprites/ui/buttons/button_secondary.svg"))
    fields["m_acceptButton"] = ref(button(scene, frame, "YesButton", at(0.72, 0.17, 220, 64), "BUY"))
    key_hint(scene, frame, below())
    return popup


def menu_scene():
    scene = Scene()
    scene.add("MainMenuSceneManager", components=[{"type": "MainMenuSceneManager",
                                                   "fields": {"m_UIManager": ref(20)}}], object_id=1)
    scene.add("Music", components=[{"type": "AudioSource", "fields": {
        "m_clip": "sounds/music/menu_loop.wav", "m_loop": True, "m_playOnAwake": False, "m_outputGroup": "Music",
        "m_volume": 0.7}}], object_id=2)
    scene.add("Backdrop", components=[
        rect(), {"type": "Canvas", "fields": {"m_scaleMode": "ScaleWithScreenSize",
                                              "m_referenceResolution": [1280, 720], "m_matchWidthOrHeight": 0.5,
                                              "m_sortingOrder": -10}},
        {"type": "RawImage", "fields": {"m_texture": "sprites/ui/panels/backdrop_paws.svg",
                                        "m_uvRect": {"x": 0, "y": 0, "width": 10, "height": 5.625},
                                        "m_raycastTarget": False}},
        {"type": "ScrollRawImage", "fields": {"_img": ref(3), "_scrollSpeed": [0.08, 0.05]}}], object_id=3)

    manager = {"m_panels": [], "m_popups": []}
    # The menus fill the reference screen: the interface scale may shrink them, never grow them off it.
    ui = scene.add("MenuUI", components=[
        rect(), {"type": "Canvas", "fields": {"m_scaleMode": "ScaleWithScreenSize",
                                              "m_referenceResolution": [1280, 720], "m_matchWidthOrHeight": 0.5,
                                              "m_maxUserScale": 1}},
        {"type": "GraphicRaycaster"}, {"type": "CanvasGroup"},
        {"type": "MainMenuUIManager", "fields": manager}], object_id=20)
    scene.next_id = 100
    manager["m_panels"].append(ref(main_panel(scene, ui)))
    scene.next_id = 200
    manager["m_panels"].append(ref(shop_panel(scene, ui)))
    scene.next_id = 1000
    manager["m_panels"].append(ref(settings_panel(scene, ui)))
    scene.next_id = 1200
    manager["m_panels"].append(ref(leave_game_panel(scene, ui)))
    scene.next_id = 1300
    manager["m_popups"].append(ref(reset_confirmation_popup(scene, ui)))
    scene.next_id = 1400
    manager["m_popups"].append(ref(purchase_confirmation_popup(scene, ui)))
    manager["m_popups"].append(ref(scene.add("CrateRewardPopup", ui, object_id=1500,
                                             template="templates/ui/CrateRewardPopup.json")))
    scene.next_id = 1600
    manager["m_popups"].append(ref(daily_reward_popup(scene, ui)))
    scene.next_id = 1700
    manager["m_popups"].append(ref(free_coins_reward_popup(scene, ui)))
    scene.next_id = 1800
    manager["m_popups"].append(ref(import_confirmation_popup(scene, ui)))
    return {"objects": scene.objects}


def main():
    shop_animations()
    target = ROOT / "scenes" / "MainMenu.json"
    target.write_text(json.dumps(menu_scene(), indent=1, ensure_ascii=False) + "\n")


if __name__ == "__main__":
    main()
