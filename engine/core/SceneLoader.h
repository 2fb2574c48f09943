#pragma once
// Engine::SceneLoader: turns a scene or template document into objects.
//
// Document format (JSON):
//   {"objects": [ {"id": 1, "name": "Root", "parent": null, "active": true, "tag": "Untagged",
//                  "layer": "Default", "position": [0, 0], "rotation": 0, "scale": [1, 1],
//                  "components": [ {"type": "Player", "enabled": true, "fields": {"m_maxHealth": 3}} ]},
//                 {"id": 2, "name": "Gun", "parent": 1, "template": "templates/Gun.json"} ]}
// "id" is local to the file and is what {"ref": id} in field values and "parent" name; an entry with
// "template" places a copy of that template (its root takes the entry's name, place and parent).
// Building (see Prototype.h) is all or nothing: every object is created silent, every field applied, then
// Awake and OnEnable run in file order. Any error throws one LoadError naming the file, the object and the
// field, and frees everything made so far.
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace Engine {

class GameObject;
class Scene;
class Transform;

class SceneLoader {
 public:
  // Builds the document's objects into `scene`, silent (no lifecycle yet); root objects go under
  // `parent` when given. Answers the objects in file order, template copies included; the caller
  // finishes them with World::Construct (which runs Awake and OnEnable in that order).
  static std::vector<GameObject*> Build(const nlohmann::json& document, const std::string& file, Scene& scene,
                                        Transform* parent);
  // Parses a file as JSON; throws LoadError naming it.
  static nlohmann::json ReadDocument(const std::string& file);
};

}  // namespace Engine
