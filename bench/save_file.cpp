// Cost of writing and reading a save-sized NRBF document (every list of the save graph's shape
// filled), per byte, relative to a plain fwrite / fread of a buffer of the same size through a
// temporary file. Counters: write_ratio, read_ratio (ours / plain), file_bytes, nodes.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/serialization/nrbf/Document.h"
#include "engine/serialization/nrbf/GenericList.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"

namespace {

using namespace Engine::Nrbf;

const std::string kLibrary = "Bench, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";

// Both the enum values and the members that refer to them take their type name from here, so the
// two agree: kind 2 gives "Bench.Save+Kind2".
TypeSpec EnumType(int kind) {
  return TypeSpec::Class("Bench.Save+Kind" + std::to_string(kind), kLibrary);
}

// A list of `count` entries {m_id: enum, second member: bool or int}.
Value EntryList(Document& document, int kind, int count, bool levelled) {
  const TypeSpec entryType = TypeSpec::Class("Bench.Save+Entry" + std::to_string(kind), kLibrary);
  std::vector<Value> entries;
  for (int i = 0; i < count; ++i) {
    const Value id = document.AddEnum(EnumType(kind).className, kLibrary, i);
    ClassObject entry(entryType.className, kLibrary);
    entry.Add("m_id", EnumType(kind), id);
    if (levelled) {
      entry.Add("m_level", std::int32_t{i % 4});
    } else {
      entry.Add("<unlocked>k__BackingField", i % 2 == 0);
    }
    entries.emplace_back(document.Add(std::move(entry)));
  }
  return GenericList::Add(document, entryType, std::move(entries));
}

// Unlike EntryList, the elements are the enum values 0 to count - 1 themselves, with no class
// object around each one.
Value EnumList(Document& document, int kind, int count) {
  std::vector<Value> ids;
  for (int i = 0; i < count; ++i) {
    ids.emplace_back(document.AddEnum(EnumType(kind).className, kLibrary, i));
  }
  return GenericList::Add(document, EnumType(kind), std::move(ids));
}

// Builds the graph from the leaves up, because a member needs the Value of the node it refers to:
// enum lists go into the pool, the pool and the entry lists into items, and items into the root.
// The root alone is added empty at the start and filled at the end through its Value.
Document SaveSizedDocument() {
  Document document;
  document.root = document.Add(ClassObject("Bench.Save", kLibrary));
  ClassObject pool("Bench.Save+Pool", kLibrary);
  const int poolSizes[] = {11, 7, 6, 5};
  // Kinds 10 to 13 keep the pool's enum names apart from Kind0 to Kind3, which the entry lists
  // use.
  for (int i = 0; i < 4; ++i) {
    const Value list = EnumList(document, 10 + i, poolSizes[i]);
    pool.Add("pool" + std::to_string(i), GenericList::MemberType(EnumType(10 + i)), list);
  }
  const Value poolNode = document.Add(std::move(pool));
  ClassObject items("Bench.Save+Items", kLibrary);
  const int sizes[] = {10, 12, 7, 6, 10, 12, 7};
  // Seven lists share four entry classes, so lists 4 to 6 reuse kinds 0 to 2. The kind alone
  // decides whether entries carry a level (2 and 3 do), which keeps one member layout per class
  // name. The sizes add up to 64 entries.
  for (int i = 0; i < 7; ++i) {
    const Value list = EntryList(document, i % 4, sizes[i], i % 4 >= 2);
    const TypeSpec entryType = TypeSpec::Class("Bench.Save+Entry" + std::to_string(i % 4), kLibrary);
    items.Add("list" + std::to_string(i), GenericList::MemberType(entryType), list);
  }
  items.Add("<pool>k__BackingField", TypeSpec::Class("Bench.Save+Pool", kLibrary), poolNode);
  const Value itemsNode = document.Add(std::move(items));
  document.classObject(document.root)
      .Add("softCurrency", std::int32_t{125000})
      .Add("hardCurrency", std::int32_t{340})
      .Add("items", TypeSpec::Class("Bench.Save+Items", kLibrary), itemsNode)
      .Add("launch", std::uint32_t{1700000000})
      .Add("reward", std::uint32_t{1700000100})
      .Add("days", std::int32_t{12})
      .Add("video", std::uint32_t{0})
      .Add("first", true)
      .Add("killed", true)
      .Add("won", false);
  return document;
}

double Seconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double>(duration).count();
}

// Each pass times four phases: our write, the plain write, our read, the plain read. The durations
// are summed over all passes and divided once at the end, so single noisy passes weigh little in
// the ratios.
void BM_SaveFile(benchmark::State& state) {
  const Document document = SaveSizedDocument();
  const std::vector<std::uint8_t> reference = Writer::Write(document);
  // Has the size of the serialised document; it is the source of the plain write and the
  // destination of both reads.
  std::vector<std::uint8_t> buffer = reference;
  std::FILE* file = std::tmpfile();
  std::chrono::steady_clock::duration ours{}, plain{}, oursRead{}, plainRead{};
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::vector<std::uint8_t> bytes = Writer::Write(document);
    // Rewinding first overwrites the same bytes, so the file does not grow with the passes. The
    // flush brings handing the data to the system into the timed span.
    std::rewind(file);
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fflush(file);
    auto middle = std::chrono::steady_clock::now();
    std::rewind(file);
    std::fwrite(buffer.data(), 1, buffer.size(), file);
    std::fflush(file);
    auto end = std::chrono::steady_clock::now();
    ours += middle - start;
    plain += end - middle;

    start = std::chrono::steady_clock::now();
    std::rewind(file);
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    // Our side also parses the bytes into a new Document, while the plain read below stops once
    // the buffer is filled.
    Document back = Reader::Read(buffer);
    benchmark::DoNotOptimize(back);
    middle = std::chrono::steady_clock::now();
    std::rewind(file);
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
    benchmark::ClobberMemory();
    end = std::chrono::steady_clock::now();
    oursRead += middle - start;
    plainRead += end - middle;
  }
  std::fclose(file);
  state.counters["write_ratio"] = Seconds(ours) / Seconds(plain);
  state.counters["read_ratio"] = Seconds(oursRead) / Seconds(plainRead);
  state.counters["file_bytes"] = static_cast<double>(reference.size());
  state.counters["nodes"] = static_cast<double>(document.size());
}

BENCHMARK(BM_SaveFile);

}  // namespace
