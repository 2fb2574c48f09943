// Reference peer for the save file tests: the save classes declared as the game's library declares them
// (same namespaces, nested names, members, enum values and library name), serialized and read back by
// the core library's BinaryFormatter. Built as Assembly-CSharp.exe so the library name is the game's.
//   Assembly-CSharp.exe write <dir>         writes every case as <dir>/<case>.sav
//   Assembly-CSharp.exe dump <file> <json>  deserializes <file> and prints it as the save inspector does
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

namespace Game.Entities
{
    public class Player
    {
        public class Character
        {
            public enum Id { Cat = 0, Kitty, Giraf, Deer, Racoon, Rabbit, Rhino, Squid, Squirel, Wolf }
        }
    }
}

namespace Game.Entities.Weapons
{
    public class AWeapon
    {
        public enum Id
        {
            Pistol = 0, Uzi, Shotgun, BouncingGun, DualGun, RocketLauncher, FourWayGun, Gatling, Lazer, Sniper,
            Splasher, MissileLaucher
        }
    }
}

namespace Game.PowerUps
{
    public class APowerUp
    {
        public enum Id { SpeedUp = 0, FireRateUp, PickupMagnet, Shield, PickupMultiplier, InfiniteAmmo, Vampirisme }
    }
}

namespace Game
{
    using Game.Entities;
    using Game.Entities.Weapons;
    using Game.PowerUps;

    public class GameAssets
    {
        public class UpgradeAsset
        {
            public enum Id { ChestCapacity = 0, CoinsDrop, HeartDrop, CoinSaver, BankInterest, StartWithWeapon }
        }

        public class DiamondPackAsset
        {
            public enum Id { Level1 = 0, Level2, Level3 }
        }
    }

    public class GameDatas
    {
        [Serializable]
        public class CloudDatas
        {
            public int softCurrency;
            public int hardCurrency;
            public UnlockableItems unlockedItems;
            public uint lastAppLaunchTimestamp;
            public uint lastDailyRewardTimestamp;
            public int consecutiveDaysLaunches;
            public uint lastFreeCoinsVideoRewardTimestamp;
            public bool firstRewardDone;
            public bool firstEnemyKilled;
            public bool wonMoreThan500inGame;
        }

        [Serializable]
        public class UnlockableItems
        {
            public List<Character> unlockedCharacters;
            public List<Weapon> unlockedWeapons;
            public List<PowerUp> unlockedPowerUps;
            public List<Upgrade> unlockedUpgrades;
            public List<Character> allCharacters { get; set; }
            public List<Weapon> allWeapons { get; set; }
            public List<PowerUp> allPowerUps { get; set; }
            public Unlockables unlockables { get; set; }

            [Serializable]
            public class Character
            {
                public Player.Character.Id m_id;
                public bool unlocked { get; set; }
            }

            [Serializable]
            public class Weapon
            {
                public AWeapon.Id m_id;
                public bool unlocked { get; set; }
            }

            [Serializable]
            public class PowerUp
            {
                public APowerUp.Id m_id;
                public int m_level;
                [NonSerialized] public PowerUp linkToUnlockedItem;
            }

            [Serializable]
            public class Upgrade
            {
                public GameAssets.UpgradeAsset.Id m_id;
                public int m_level;
            }

            [Serializable]
            public class Unlockables
            {
                public List<AWeapon.Id> weapons;
                public List<APowerUp.Id> powerUps;
                public List<GameAssets.UpgradeAsset.Id> upgrades;
                public List<GameAssets.DiamondPackAsset.Id> diamondsPacks;
            }
        }
    }
}

namespace SavePeer
{
    using Game;
    using Game.Entities;
    using Game.Entities.Weapons;
    using Game.PowerUps;
    using Items = Game.GameDatas.UnlockableItems;
    using UpgradeId = Game.GameAssets.UpgradeAsset.Id;
    using DiamondId = Game.GameAssets.DiamondPackAsset.Id;

    public static class Program
    {
        static Items.Character Character(Player.Character.Id id, bool unlocked)
        {
            var entry = new Items.Character { m_id = id };
            entry.unlocked = unlocked;
            return entry;
        }

        static Items.Weapon Weapon(AWeapon.Id id, bool unlocked)
        {
            var entry = new Items.Weapon { m_id = id };
            entry.unlocked = unlocked;
            return entry;
        }

        static Items.PowerUp PowerUp(APowerUp.Id id, int level) { return new Items.PowerUp { m_id = id, m_level = level }; }
        static Items.Upgrade Upgrade(UpgradeId id, int level) { return new Items.Upgrade { m_id = id, m_level = level }; }

        static List<T> All<T>(int count, Func<int, T> make)
        {
            var list = new List<T>();
            for (int i = 0; i < count; ++i) list.Add(make(i));
            return list;
        }

        static Items EmptyItems()
        {
            var items = new Items {
                unlockedCharacters = new List<Items.Character>(), unlockedWeapons = new List<Items.Weapon>(),
                unlockedPowerUps = new List<Items.PowerUp>(), unlockedUpgrades = new List<Items.Upgrade>() };
            items.allCharacters = new List<Items.Character>();
            items.allWeapons = new List<Items.Weapon>();
            items.allPowerUps = new List<Items.PowerUp>();
            items.unlockables = new Items.Unlockables {
                weapons = new List<AWeapon.Id>(), powerUps = new List<APowerUp.Id>(),
                upgrades = new List<UpgradeId>(), diamondsPacks = new List<DiamondId>() };
            return items;
        }

        // Every list filled, every enum value present, every number at a limit.
        static GameDatas.CloudDatas Full()
        {
            var items = EmptyItems();
            items.unlockedCharacters = All(10, i => Character((Player.Character.Id)(9 - i), true));
            items.unlockedWeapons = All(12, i => Weapon((AWeapon.Id)i, i % 2 == 0));
            items.unlockedPowerUps = All(7, i => PowerUp((APowerUp.Id)i, i == 6 ? int.MaxValue : i - 1));
            items.unlockedUpgrades = All(6, i => Upgrade((UpgradeId)i, i == 5 ? int.MinValue : i));
            items.allCharacters = All(10, i => Character((Player.Character.Id)i, i % 3 == 0));
            items.allWeapons = All(12, i => Weapon((AWeapon.Id)i, i < 2));
            items.allPowerUps = All(7, i => PowerUp((APowerUp.Id)i, -1));
            items.unlockables.weapons = All(11, i => (AWeapon.Id)(i + 1));
            items.unlockables.powerUps = All(7, i => (APowerUp.Id)i);
            items.unlockables.upgrades = All(6, i => (UpgradeId)i);
            items.unlockables.diamondsPacks = All(3, i => (DiamondId)i);
            return new GameDatas.CloudDatas {
                softCurrency = int.MaxValue, hardCurrency = int.MinValue, unlockedItems = items,
                lastAppLaunchTimestamp = uint.MaxValue, lastDailyRewardTimestamp = 0, consecutiveDaysLaunches = -1,
                lastFreeCoinsVideoRewardTimestamp = 1700000000u, firstRewardDone = true, firstEnemyKilled = false,
                wonMoreThan500inGame = true };
        }

        // Lists whose arrays are longer than their size: made with a capacity, or shrunk by removals.
        static GameDatas.CloudDatas Sparse()
        {
            var items = EmptyItems();
            items.unlockedCharacters = new List<Items.Character>(32);
            items.unlockedCharacters.Add(Character(Player.Character.Id.Wolf, true));
            items.unlockedCharacters.Add(Character(Player.Character.Id.Cat, true));
            items.unlockedWeapons = All(9, i => Weapon((AWeapon.Id)i, true));
            items.unlockedWeapons.RemoveRange(2, 5);
            items.unlockedPowerUps.Add(PowerUp(APowerUp.Id.Shield, 2));
            items.unlockedUpgrades = All(6, i => Upgrade((UpgradeId)i, 1));
            items.unlockables.weapons = All(9, i => (AWeapon.Id)(i + 1));
            items.unlockables.weapons.RemoveRange(0, 3);
            items.unlockables.diamondsPacks = new List<DiamondId>(100);
            items.unlockables.diamondsPacks.Add(DiamondId.Level3);
            return new GameDatas.CloudDatas { softCurrency = 250, unlockedItems = items };
        }

        // Written when the catalogue had five upgrades.
        static GameDatas.CloudDatas Smaller()
        {
            var items = EmptyItems();
            items.unlockedCharacters.Add(Character(Player.Character.Id.Kitty, true));
            items.unlockedUpgrades = All(5, i => Upgrade((UpgradeId)i, 2));
            return new GameDatas.CloudDatas { hardCurrency = 40, unlockedItems = items };
        }

        // Entries the game cannot use: nulls inside the size and ids without a name.
        static GameDatas.CloudDatas Unusable()
        {
            var items = EmptyItems();
            items.unlockedCharacters.Add(null);
            items.unlockedCharacters.Add(Character((Player.Character.Id)42, true));
            items.unlockedCharacters.Add(Character(Player.Character.Id.Squid, true));
            items.unlockedWeapons.Add(Weapon((AWeapon.Id)(-3), true));
            items.unlockedPowerUps.Add(null);
            items.unlockedUpgrades.Add(Upgrade(UpgradeId.ChestCapacity, 1));
            items.unlockedUpgrades.Add(Upgrade((UpgradeId)77, 1));
            items.unlockables.powerUps.Add((APowerUp.Id)99);
            return new GameDatas.CloudDatas { softCurrency = 3, unlockedItems = items };
        }

        static void Write(string path, object graph)
        {
            using (var file = File.Create(path)) new BinaryFormatter().Serialize(file, graph);
        }

        public static int Main(string[] args)
        {
            CultureInfo.DefaultThreadCurrentCulture = CultureInfo.InvariantCulture;
            if (args.Length == 2 && args[0] == "write")
            {
                Write(Path.Combine(args[1], "full.sav"), Full());
                Write(Path.Combine(args[1], "fresh.sav"), new GameDatas.CloudDatas());
                Write(Path.Combine(args[1], "empty.sav"), new GameDatas.CloudDatas { unlockedItems = EmptyItems() });
                Write(Path.Combine(args[1], "sparse.sav"), Sparse());
                Write(Path.Combine(args[1], "smaller.sav"), Smaller());
                Write(Path.Combine(args[1], "unusable.sav"), Unusable());
                return 0;
            }
            if (args.Length == 3 && args[0] == "dump")
            {
                object graph;
                using (var file = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(file);
                if (!(graph is GameDatas.CloudDatas)) throw new InvalidDataException("not a CloudDatas");
                var json = new StringBuilder();
                Json(graph, json);
                File.WriteAllText(args[2], json.ToString(), new UTF8Encoding(false));
                return 0;
            }
            Console.Error.WriteLine("usage: Assembly-CSharp.exe write <dir> | dump <file> <json>");
            return 2;
        }

        // The save inspector's layout: members by their property's name, enums by name (else their
        // number), lists as arrays of their elements, nulls as null.
        static void Json(object value, StringBuilder json)
        {
            var invariant = CultureInfo.InvariantCulture;
            if (value == null) { json.Append("null"); return; }
            Type type = value.GetType();
            if (type.IsEnum)
            {
                if (Enum.IsDefined(type, value)) Quote(value.ToString(), json);
                else json.Append(Convert.ToInt64(value).ToString(invariant));
                return;
            }
            if (value is bool) { json.Append((bool)value ? "true" : "false"); return; }
            if (type.IsPrimitive) { json.Append(Convert.ToString(value, invariant)); return; }
            var list = value as IList;
            if (list != null)
            {
                json.Append('[');
                for (int i = 0; i < list.Count; ++i)
                {
                    if (i > 0) json.Append(',');
                    Json(list[i], json);
                }
                json.Append(']');
                return;
            }
            json.Append('{');
            bool first = true;
            const BindingFlags fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
            foreach (FieldInfo field in type.GetFields(fields))
            {
                if (field.IsNotSerialized) continue;
                if (!first) json.Append(',');
                first = false;
                string name = field.Name;
                if (name.StartsWith("<") && name.EndsWith(">k__BackingField"))
                    name = name.Substring(1, name.Length - "<>k__BackingField".Length);
                Quote(name, json);
                json.Append(':');
                Json(field.GetValue(value), json);
            }
            json.Append('}');
        }

        static void Quote(string text, StringBuilder json)
        {
            json.Append('"').Append(text.Replace("\\", "\\\\").Replace("\"", "\\\"")).Append('"');
        }
    }
}
