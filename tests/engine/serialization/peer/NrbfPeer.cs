// Reference peer for the NRBF tests: classes shaped like the save graph, serialized and read back by
// the core library's BinaryFormatter.
//   NrbfPeer.exe write <dir>         writes every case as <dir>/<case>.bin
//   NrbfPeer.exe dump <file> <json>  deserializes <file> and prints its values as JSON (the layout of
//                                    the engine's JsonDump) to <json>
using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Reflection;
using System.Runtime.Serialization.Formatters.Binary;
using System.Text;

[assembly: AssemblyVersion("1.2.0.0")]

namespace Peer.Shapes
{
    [Serializable]
    public class Holder
    {
        public int coins;
        public int gems;
        public Inventory inventory;
        public uint launched;
        public uint lastReward;
        public int streak;
        public bool firstDone;
        public bool killed;
        public string nickname;
        public float volume;
        public Kind favourite;

        [Serializable]
        public class Inventory
        {
            public List<Item> items;
            public List<Level> levels;
            public List<Kind> kinds;
            public List<int> counts;
            public List<Item> emptyItems;
            public List<Kind> emptyKinds;
            public List<Item> sparse;
            public List<string> names;
            public Pool pool { get; set; }
        }

        [Serializable]
        public class Item
        {
            public Kind m_id;
            public bool unlocked { get; set; }
        }

        [Serializable]
        public class Level
        {
            public Kind m_id;
            public int m_level;
        }

        [Serializable]
        public class Pool
        {
            public List<Kind> weapons;
            public List<Kind> others;
        }

        public enum Kind { None = 0, First = 1, Second = 2, Last = 11 }
    }

    [Serializable]
    public class Misc
    {
        public long big;
        public ulong bigger;
        public double precise;
        public short small;
        public ushort smallUnsigned;
        public byte octet;
        public sbyte signedOctet;
        public char letter;
        public decimal money;
        public DateTime when;
        public TimeSpan howLong;
        public int[] ints;
        public string[] strings;
        public object[] things;
        public Holder.Item[] items;
        public Holder.Kind[] kinds;
        public object boxed;
    }

    public static class Program
    {
        static Holder.Item Item(Holder.Kind id, bool unlocked)
        {
            var item = new Holder.Item();
            item.m_id = id;
            item.unlocked = unlocked;
            return item;
        }

        static Holder.Level Level(Holder.Kind id, int level)
        {
            var entry = new Holder.Level();
            entry.m_id = id;
            entry.m_level = level;
            return entry;
        }

        static Holder Full()
        {
            var holder = new Holder { coins = 1234, gems = -5, launched = 4000000000u, lastReward = 17, streak = 3,
                                      firstDone = true, killed = false, nickname = "Élodie ✓", volume = 0.3f,
                                      favourite = Holder.Kind.Last };
            var inventory = new Holder.Inventory();
            inventory.items = new List<Holder.Item>();
            for (int i = 0; i < 5; ++i) inventory.items.Add(Item((Holder.Kind)(i % 3), i % 2 == 0));
            inventory.levels = new List<Holder.Level> { Level(Holder.Kind.First, 0), Level(Holder.Kind.Second, -1),
                                                        Level(Holder.Kind.Last, 4) };
            inventory.kinds = new List<Holder.Kind> { Holder.Kind.Last, Holder.Kind.First };
            inventory.counts = new List<int>();
            for (int i = 0; i < 9; ++i) inventory.counts.Add(i * i - 7);
            inventory.emptyItems = new List<Holder.Item>();
            inventory.emptyKinds = new List<Holder.Kind>();
            inventory.sparse = new List<Holder.Item>(300);
            inventory.sparse.Add(Item(Holder.Kind.Second, true));
            inventory.names = new List<string> { "one", "two", null, "four" };
            inventory.pool = new Holder.Pool();
            inventory.pool.weapons = new List<Holder.Kind> { Holder.Kind.First, Holder.Kind.Second, Holder.Kind.Last,
                                                            Holder.Kind.None, Holder.Kind.First };
            inventory.pool.others = new List<Holder.Kind>();
            holder.inventory = inventory;
            return holder;
        }

        static Holder Empty()
        {
            var inventory = new Holder.Inventory();
            inventory.items = new List<Holder.Item>();
            inventory.levels = new List<Holder.Level>();
            inventory.kinds = new List<Holder.Kind>();
            inventory.counts = new List<int>();
            inventory.emptyItems = new List<Holder.Item>();
            inventory.emptyKinds = new List<Holder.Kind>();
            inventory.sparse = new List<Holder.Item>();
            inventory.names = new List<string>();
            inventory.pool = new Holder.Pool { weapons = new List<Holder.Kind>(), others = new List<Holder.Kind>() };
            return new Holder { inventory = inventory, nickname = "" };
        }

        static Holder Nulls()
        {
            return new Holder { coins = 7, favourite = Holder.Kind.Second };
        }

        static Misc MiscValues()
        {
            string shared = "shared text";
            return new Misc {
                big = long.MinValue, bigger = ulong.MaxValue, precise = Math.PI, small = -300, smallUnsigned = 65000,
                octet = 200, signedOctet = -100, letter = 'é', money = 12345.678m,
                when = new DateTime(2024, 2, 29, 13, 45, 7, DateTimeKind.Utc), howLong = TimeSpan.FromMinutes(90),
                ints = new int[] { 1, -2, int.MaxValue }, strings = new string[] { "a", null, null, "", shared },
                things = new object[] { 42, shared, null, 2.5, Item(Holder.Kind.Last, true), Holder.Kind.First, null,
                                        null, null },
                items = new Holder.Item[] { null, Item(Holder.Kind.First, false) },
                kinds = new Holder.Kind[] { Holder.Kind.Second, Holder.Kind.None },
                boxed = 9u };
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
                Write(Path.Combine(args[1], "full.bin"), Full());
                Write(Path.Combine(args[1], "empty.bin"), Empty());
                Write(Path.Combine(args[1], "nulls.bin"), Nulls());
                Write(Path.Combine(args[1], "misc.bin"), MiscValues());
                return 0;
            }
            if (args.Length == 3 && args[0] == "dump")
            {
                object graph;
                using (var file = File.OpenRead(args[1])) graph = new BinaryFormatter().Deserialize(file);
                var json = new StringBuilder();
                Json(graph, json);
                File.WriteAllText(args[2], json.ToString(), new UTF8Encoding(false));
                return 0;
            }
            Console.Error.WriteLine("usage: NrbfPeer.exe write <dir> | dump <file> <json>");
            return 2;
        }

        static void Json(object value, StringBuilder json)
        {
            var invariant = CultureInfo.InvariantCulture;
            if (value == null) { json.Append("null"); return; }
            Type type = value.GetType();
            if (type.IsEnum) { json.Append(Convert.ToInt64(value).ToString(invariant)); return; }
            if (value is string) { Quote((string)value, json); return; }
            if (value is char) { Quote(value.ToString(), json); return; }
            if (value is bool) { json.Append((bool)value ? "true" : "false"); return; }
            if (value is decimal) { Quote(((decimal)value).ToString(invariant), json); return; }
            if (value is float) { json.Append(((double)(float)value).ToString("R", invariant)); return; }
            if (value is double) { json.Append(((double)value).ToString("R", invariant)); return; }
            if (value is DateTime)
            {
                var when = (DateTime)value;
                json.Append((when.Ticks | ((long)when.Kind << 62)).ToString(invariant));
                return;
            }
            if (value is TimeSpan) { json.Append(((TimeSpan)value).Ticks.ToString(invariant)); return; }
            var array = value as Array;
            if (array != null)
            {
                json.Append('[');
                for (int i = 0; i < array.Length; ++i)
                {
                    if (i > 0) json.Append(',');
                    Json(array.GetValue(i), json);
                }
                json.Append(']');
                return;
            }
            if (type.IsPrimitive) { json.Append(Convert.ToString(value, invariant)); return; }
            json.Append("{\"$class\":");
            Quote(type.FullName, json);
            if (type.Assembly != typeof(object).Assembly)
            {
                json.Append(",\"$library\":");
                Quote(type.Assembly.FullName, json);
            }
            const BindingFlags fields = BindingFlags.Instance | BindingFlags.Public | BindingFlags.NonPublic;
            foreach (FieldInfo field in type.GetFields(fields))
            {
                if (field.IsNotSerialized) continue;
                json.Append(',');
                Quote(field.Name, json);
                json.Append(':');
                Json(field.GetValue(value), json);
            }
            json.Append('}');
        }

        static void Quote(string text, StringBuilder json)
        {
            json.Append('"');
            foreach (char c in text)
            {
                if (c == '"' || c == '\\') json.Append('\\').Append(c);
                else if (c < ' ') json.Append("\\u").Append(((int)c).ToString("x4"));
                else json.Append(c);
            }
            json.Append('"');
        }
    }
}
