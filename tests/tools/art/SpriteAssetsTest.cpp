// Every sprite rasterizes through SDL2_image (the loader the game uses) to a non-empty picture, and
// the sprites the game looks up by name are all there.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kSprites = fs::path(QUILLMOOR_ASSET_DIR) / "sprites";

// Tells whether at least one pixel is not fully transparent. The picture is converted first,
// because the loader may return various pixel formats, while RGBA32 has its alpha in the fourth
// byte on every platform. The caller keeps ownership of the loaded surface; the converted copy is
// freed here.
[[nodiscard]] bool HasVisiblePixel(SDL_Surface* loaded) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // A failed conversion counts as nothing visible, so the test reports the sprite.
  if (rgba == nullptr) {
    return false;
  }
  bool visible = false;
  const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
  // Both loops also stop at the first visible pixel, so only empty pictures are read to the end.
  for (int y = 0; y < rgba->h && !visible; ++y) {
    for (int x = 0; x < rgba->w && !visible; ++x) {
      // Rows are stepped by the pitch, since a row may be padded beyond its width times 4. With a
      // pitch of 64, the alpha of pixel (2, 1) is at 64 + 8 + 3 = 75.
      visible = pixels[y * rgba->pitch + x * 4 + 3] > 0;
    }
  }
  SDL_FreeSurface(rgba);
  return visible;
}

TEST(SpriteAssets, EverySvgRasterizesToAVisiblePicture) {
  int count = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSprites)) {
    if (entry.path().extension() != ".svg") {
      continue;
    }
    ++count;
    SDL_Surface* loaded = IMG_Load(entry.path().string().c_str());
    // Fatal, because the lines below read the surface; the first sprite that cannot be loaded ends
    // the test.
    ASSERT_NE(loaded, nullptr) << entry.path() << ": " << IMG_GetError();
    EXPECT_GT(loaded->w, 0) << entry.path();
    EXPECT_GT(loaded->h, 0) << entry.path();
    EXPECT_TRUE(HasVisiblePixel(loaded)) << entry.path() << " draws nothing";
    // The checks above do not return on failure, so each loaded surface reaches this call.
    SDL_FreeSurface(loaded);
  }
  // Guards against a folder without sprites, where the loop would pass by checking nothing.
  EXPECT_GT(count, 0);
}

// Builds the full list of names first and looks for the files afterwards. It checks only that they
// exist; whether they draw something is left to the test above. The names are relative to the
// sprites folder and spelled as the files are.
TEST(SpriteAssets, NamedSpritesExist) {
  std::vector<std::string> needed;
  const char* characters[] = {"Cat",    "Kitty", "Giraf", "Deer",    "Racoon",
                              "Rabbit", "Rhino", "Squid", "Squirel", "Wolf"};
  const char* facings[] = {"down", "right", "left", "up"};
  // Each character needs 2 single pictures and 13 parts in 4 facings, 54 in all, so the ten of
  // them give 540 names, such as "fighters/Cat/walk_3_left". A new character brings the whole set
  // with it.
  for (const char* c : characters) {
    needed.push_back(std::string("fighters/") + c + "/preview");
    needed.push_back(std::string("ui/characters/") + c);
    for (const char* f : facings) {
      for (const char* part : {"head", "body", "tail", "foot_l", "foot_r", "hand", "idle_0", "walk_3",
                               "aim_0", "hit_0", "blink_0", "death_3", "appear_3"}) {
        needed.push_back(std::string("fighters/") + c + "/" + part + "_" + f);
      }
    }
  }
  const char* weapons[] = {"Pistol",     "Uzi",     "Shotgun", "BouncingGun", "DualGun",  "RocketLauncher",
                           "FourWayGun", "Gatling", "Lazer",   "Sniper",      "Splasher", "MissileLaucher"};
  // Six pictures for each weapon: two views, a preview and a pickup, the last two each with an
  // outline.
  for (const char* w : weapons) {
    for (const std::string& name :
         {std::string("weapons/") + w + "_side", std::string("weapons/") + w + "_front",
          std::string("ui/weapons/") + w + "_preview", std::string("ui/weapons/") + w + "_outline",
          std::string("pickups/weapons/") + w, std::string("pickups/weapons/") + w + "_outline"}) {
      needed.push_back(name);
    }
  }
  for (const char* p : {"SpeedUp", "FireRateUp", "PickupMagnet", "Shield", "PickupMultiplier", "InfiniteAmmo",
                        "Vampirisme"}) {
    // Each power-up is drawn in three places: as a pickup, in the interface and as an aura.
    needed.push_back(std::string("pickups/powerups/") + p);
    needed.push_back(std::string("ui/powerups/") + p);
    needed.push_back(std::string("effects/aura_") + p);
  }
  for (const char* u :
       {"ChestCapacity", "CoinsDrop", "HeartDrop", "CoinSaver", "BankInterest", "StartWithWeapon"}) {
    needed.push_back(std::string("ui/upgrades/") + u);
  }
  for (const char* crate : {"Bronze", "Silver", "Gold"}) {
    // States run from 0 to 3, so the last name for gold is "ui/crates/Gold_3".
    for (int state = 0; state < 4; ++state) {
      needed.push_back(std::string("ui/crates/") + crate + "_" + std::to_string(state));
    }
  }
  // The upper end is included: five ranks, 0 to 4.
  for (int level = 0; level <= 4; ++level) {
    needed.push_back("ui/ranks/rank_" + std::to_string(level));
  }
  // Names that follow no common pattern. Of a numbered series only single frames are listed, so a
  // gap elsewhere in it goes unnoticed here.
  for (const char* rest : {"pickups/coin_x1",
                           "pickups/coin_x2",
                           "pickups/coin_x5",
                           "pickups/coin_x10",
                           "pickups/heart_Full",
                           "pickups/heart_Double",
                           "pickups/heart_Big",
                           "ui/diamonds/Level3",
                           "ui/crates/shop_Tutorial",
                           "arena/chest/closed",
                           "arena/chest/open_3",
                           "arena/chest/full",
                           "arena/boxes/box_3_Destroyed",
                           "bugs/fly_move_0",
                           "bugs/spider_jump_1",
                           "bugs/wasp_charge_1",
                           "projectiles/lazer_body",
                           "effects/explosion_3",
                           "effects/splash_2",
                           "ui/hud/crosshair",
                           "ui/sticks/aim_knob",
                           "ui/loading/loading_0"}) {
    needed.push_back(rest);
  }
  // Not fatal, so one run names every missing sprite.
  for (const auto& name : needed) {
    EXPECT_TRUE(fs::exists(kSprites / (name + ".svg"))) << name;
  }
}

}  // namespace
