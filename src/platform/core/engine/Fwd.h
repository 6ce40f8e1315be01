#pragma once

// The core types' names, for headers that only hold pointers, references or handles to them:
// a change to one of these classes then rebuilds the files that use it, not every includer.
namespace platform {

class Assets;
class Behaviour;
class Component;
class Device;
class Engine;
class EngineSystem;
class GameClock;
class Log;
class Object;
class PreferenceStore;
class Routine;
class Scene;
class SceneManager;
class SceneObject;
class Scheduler;
class Settings;
class Transform;
class TypeRegistry;
struct LifeToken;
struct TypeInfo;

template <class T>
class Handle;
template <class T>
class TypeBuilder;

}  // namespace platform
