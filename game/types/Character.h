#pragma once
// Game::Types::Character: the catalogue record of one playable character (the fighter class aliases it
// as Player::Character). Names are localization terms; sprites are asset paths until the drawing layer
// gives them a type of their own.
#include <cstdint>
#include <string>

#include "game/types/Identifiers.h"

namespace Game::Types {

struct Character {
  using Id = CharacterId;

  std::string name;
  std::string preview;
  std::string sheet;
  std::int32_t hardCurrencyPrice = 0;

  template <typename List>
  static void DescribeFields(List& list) {
    list.field("name", &Character::name)
        .field("preview", &Character::preview)
        .field("sheet", &Character::sheet)
        .field("hardCurrencyPrice", &Character::hardCurrencyPrice);
  }
};

// The looks of a weapon kind in menus, on the floor and in a fighter's hands (AWeapon::Gfx).
struct WeaponGfx {
  std::string UIPreview;
  std::string UIOutline;
  std::string collectibleSprite;
  std::string collectibleOutline;
  std::string ownedSideSprite;
  std::string ownedFrontSprite;

  template <typename List>
  static void DescribeFields(List& list) {
    list.field("UIPreview", &WeaponGfx::UIPreview)
        .field("UIOutline", &WeaponGfx::UIOutline)
        .field("collectibleSprite", &WeaponGfx::collectibleSprite)
        .field("collectibleOutline", &WeaponGfx::collectibleOutline)
        .field("ownedSideSprite", &WeaponGfx::ownedSideSprite)
        .field("ownedFrontSprite", &WeaponGfx::ownedFrontSprite);
  }
};

// The looks of a power-up kind (APowerUp::Gfx).
struct PowerUpGfx {
  std::string UIPreview;
  std::string UIColor;
  std::string collectibleSprite;

  template <typename List>
  static void DescribeFields(List& list) {
    list.field("UIPreview", &PowerUpGfx::UIPreview)
        .field("UIColor", &PowerUpGfx::UIColor)
        .field("collectibleSprite", &PowerUpGfx::collectibleSprite);
  }
};

}  // namespace Game::Types
