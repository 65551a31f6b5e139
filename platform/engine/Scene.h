// Scene: a set of root objects that is loaded and unloaded together. Scenes are registered by
// build index with a function that builds their content from code (see SceneManager).
// The engine also keeps one hidden scene, "DontDestroyOnLoad", for objects kept across loads.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class GameObject;

class Scene {
 public:
  Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  int buildIndex() const { return buildIndex_; }   // -1 for the kept-objects scene
  const std::string& name() const { return name_; }
  bool isLoaded() const { return loaded_; }
  std::vector<GameObject*> GetRootGameObjects() const;
  size_t rootCount() const { return roots_.size(); }

 private:
  friend class Engine;
  friend class Transform;
  friend class GameObject;

  void AddRoot(std::unique_ptr<GameObject> object);
  std::unique_ptr<GameObject> TakeRoot(GameObject* object);

  int buildIndex_;
  std::string name_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> roots_;
};

// A background scene load. Progress rises to 0.9 over a few frames and stays there while
// allowSceneActivation is false; once allowed, the scene replaces the active one at the end of that
// frame, progress becomes 1 and isDone true.
class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  int sceneIndex() const { return sceneIndex_; }

 private:
  friend class Engine;
  int sceneIndex_ = -1;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace platform
