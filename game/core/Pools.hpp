// Pools of deactivated copies of a template, reused first-in first-out, and a list of pools keyed by
// template. Copies carry a TemplateRef naming the template they came from.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "engine/core/random.hpp"
#include "engine/scene/game_object.hpp"
#include "engine/scene/resources.hpp"
#include "engine/scene/world.hpp"

namespace game {

// Spares the cost of creating and destroying scene objects by parking returned ones: AddToPool
// switches an object off and queues it, and GetObject wakes the oldest one still alive or makes a
// new copy when none is left. A pool is a component on a holder object and needs its template
// before it can make copies. PoolList creates such pools and looks them up by index, by template,
// or from a copy through its TemplateRef. Copies that are handed out are not tracked, so size
// limits and clearing concern idle ones alone.
class PoolInterface : public engine::Component {
  public:
    int poolSize = 100;  // the most idle copies a pool keeps
    // The template travels as a plain component so that both kinds of pool share one signature:
    // PoolObject casts it to its own type, PoolSceneObject takes the object it sits on.
    virtual void FillPool(int /*size*/, engine::Transform* /*parent*/, engine::Component* /*template*/) {}
    virtual void ClearPool() {}
};

// Back-reference from a copy to what it was copied from. (`template` is a C++ keyword.)
class TemplateRef : public engine::Component {
    ENGINE_COMPONENT(TemplateRef)
  public:
    // PoolObject stores the source component here; PoolSceneObject leaves it empty.
    engine::Ref<engine::Component> template_;
    engine::Ref<engine::GameObject> templateObject;
};

namespace pool_detail {
// A copy of a template-made object under parent; nullptr when the template cannot be copied.
inline engine::GameObject* Copy(const engine::GameObject& original, engine::Transform* parent) {
    return engine::Resources::Create(&original, parent);
}
}  // namespace pool_detail

template <class T>
class PoolObject : public PoolInterface {
    ENGINE_COMPONENT(PoolObject)
  public:
    engine::Ref<T> template_;
    std::deque<engine::Ref<T>> pool;
    float defaultSize = 0;
    // Marks the width as measured, since a value of 0 alone could not tell that.
    bool isDefSizeSet = false;

    template <class Self = PoolObject>
    static Self* MakePool(int filledSize, engine::GameObject& holder, engine::Transform* parent, T* templ,
                          int size) {
        Self* p = holder.AddComponent<Self>();
        // The limit must be set before filling, because FillPool goes through AddToPool. With
        // filledSize 5 and size 3, five copies are made, three are kept and two are destroyed.
        p->poolSize = size;
        p->FillPool(filledSize, parent, templ);
        return p;
    }

    void FillPool(int filledSize, engine::Transform* parent, engine::Component* templ) override {
        // A null component or one of another type leaves the template empty, and then no copies
        // are made.
        template_ = dynamic_cast<T*>(templ);
        for (int i = 0; i < filledSize; ++i)
            if (T* copy = MakeCopy(parent)) AddToPool(copy);
    }

    // The parent applies to a fresh copy; a reused object keeps the parent it had. The result is
    // nullptr when the queue has no live object and no copy can be made.
    T* GetObject(engine::Transform* parent) {
        while (!pool.empty()) {
            engine::Ref<T> r = pool.front();
            // Taken off before the check, so references to objects destroyed while idle drop out
            // of the queue.
            pool.pop_front();
            if (T* obj = r.get()) {
                obj->gameObject().SetActive(true);
                return obj;
            }
        }
        return MakeCopy(parent);
    }

    // Hands the object over to the pool: it may be destroyed at once when the queue is full, so
    // the caller should not use it afterwards. Add an object once per use, since a second entry
    // would let two callers receive it.
    void AddToPool(T* obj) {
        if (!obj) return;
        if (static_cast<int>(pool.size()) >= poolSize) {
            engine::Destroy(&obj->gameObject());
            return;
        }
        obj->gameObject().SetActive(false);
        pool.emplace_back(obj);
    }

    // Destroys idle copies and keeps the template, so the pool can go on serving requests.
    void ClearPool() override {
        for (auto& r : pool)
            if (T* obj = r.get()) engine::Destroy(&obj->gameObject());
        pool.clear();
    }

    // Measures the template's width once, from the first component that reports drawn bounds;
    // extents are half sizes, so 1.5 gives 3. Without a template nothing is cached, and a later
    // call tries again.
    float GetDefaultSize() {
        if (!isDefSizeSet && template_) {
            engine::Bounds b{};
            for (auto& c : template_->gameObject().components())
                if (c->GetDrawnBounds(b)) break;
            defaultSize = b.extents.x * 2.0f;
            isDefSizeSet = true;
        }
        return defaultSize;
    }

    void AddTemplateRef(engine::GameObject& obj) {
        // A template that is itself a pooled copy may bring its own back-reference along; it is
        // reused and overwritten rather than doubled.
        TemplateRef* ref = obj.GetComponent<TemplateRef>();
        if (!ref) ref = obj.AddComponent<TemplateRef>();
        ref->template_ = template_.get();
        ref->templateObject = template_ ? &template_->gameObject() : nullptr;
    }

  private:
    T* MakeCopy(engine::Transform* parent) {
        if (!template_) return nullptr;
        engine::GameObject* go = pool_detail::Copy(template_->gameObject(), parent);
        if (!go) return nullptr;
        AddTemplateRef(*go);
        return go->GetComponent<T>();
    }
};

// The same for whole scene objects.
class PoolSceneObject : public PoolInterface {
    ENGINE_COMPONENT(PoolSceneObject)
  public:
    engine::Ref<engine::GameObject> template_;
    std::deque<engine::Ref<engine::GameObject>> pool;

    void SetTemplate(engine::GameObject* templ) { template_ = templ; }
    void FillPool(int filledSize, engine::Transform* parent, engine::Component* templ) override {
        // A null component keeps the template given earlier through SetTemplate.
        if (templ) template_ = &templ->gameObject();
        for (int i = 0; i < filledSize; ++i)
            if (engine::GameObject* copy = MakeCopy(parent)) AddToPool(copy);
    }
    engine::GameObject* GetObject(engine::Transform* parent) {
        while (!pool.empty()) {
            engine::Ref<engine::GameObject> r = pool.front();
            pool.pop_front();
            if (engine::GameObject* obj = r.get()) {
                obj->SetActive(true);
                return obj;
            }
        }
        return MakeCopy(parent);
    }
    void AddToPool(engine::GameObject* obj) {
        if (!obj) return;
        // Stale references still in the queue count towards the limit until GetObject or ClearPool
        // removes them.
        if (static_cast<int>(pool.size()) >= poolSize) {
            engine::Destroy(obj);
            return;
        }
        obj->SetActive(false);
        pool.emplace_back(obj);
    }
    void ClearPool() override {
        for (auto& r : pool)
            if (r) engine::Destroy(r.get());
        pool.clear();
    }
    // Points the back-reference at the copy itself, as the scene-object pool always has.
    void AddTemplateRef(engine::GameObject& obj) {
        TemplateRef* ref = obj.GetComponent<TemplateRef>();
        if (!ref) ref = obj.AddComponent<TemplateRef>();
        ref->template_.reset();
        ref->templateObject = &obj;
    }

  private:
    engine::GameObject* MakeCopy(engine::Transform* parent) {
        if (!template_) return nullptr;
        engine::GameObject* go = pool_detail::Copy(*template_, parent);
        if (go) AddTemplateRef(*go);
        return go;
    }
};

// One pool per template, found by template or by a copy's TemplateRef.
template <class TPool, class TItem>
class PoolList {
  public:
    // Runs in step with templates: the pool at index i belongs to the template at index i. The
    // pointers are to components on the holder, so the holder must outlive their use.
    std::vector<TPool*> poolList;
    std::map<const TItem*, TPool*> dictPool;
    std::vector<TItem*> templates;

    PoolList() = default;
    PoolList(const std::vector<TItem*>& templs, engine::GameObject& holder, int defpoolSize,
             int maxPoolSize) {
        for (TItem* t : templs) {
            templates.push_back(t);
            TPool* p = Create(t, holder, defpoolSize, maxPoolSize);
            poolList.push_back(p);
            // A template listed twice gets two pools, and lookup by template finds the later one.
            dictPool[t] = p;
        }
    }
    PoolList(TItem* templ, engine::GameObject& holder, int defpoolSize, int maxPoolSize)
        : PoolList(std::vector<TItem*>{templ}, holder, defpoolSize, maxPoolSize) {}

    static TPool* Create(TItem* templ, engine::GameObject& holder, int defPoolSize, int maxPoolSize) {
        TPool* p = holder.AddComponent<TPool>();
        // Set before filling for the same reason as in MakePool.
        p->poolSize = maxPoolSize;
        p->FillPool(defPoolSize, &holder.transform(), templ);
        return p;
    }

    TPool* AddPool(TItem* templ, engine::GameObject& holder, int maxPoolSize) {
        templates.push_back(templ);
        // Starts with one copy, parked under the holder if maxPoolSize allows it.
        TPool* p = Create(templ, holder, 1, maxPoolSize);
        poolList.push_back(p);
        dictPool[templ] = p;
        return p;
    }

    TPool* GetRandomPool() {
        if (templates.empty()) return nullptr;
        // Length counts the pools, which equal the templates in number, so it also bounds this
        // index.
        return GetPoolByTemplate(templates[static_cast<size_t>(engine::Random::Range(0, Length()))]);
    }
    // Rejects indices out of range, including the one GetPoolIDByTemplate returns for an unknown
    // template.
    TPool* GetPool(int poolID) {
        return (poolID >= 0 && poolID < Length()) ? poolList[static_cast<size_t>(poolID)] : nullptr;
    }
    // The first pool mapped, in the order the templates were added.
    TPool* GetPool() {
        for (TItem* t : templates)
            if (TPool* p = GetPoolByTemplate(t)) return p;
        return nullptr;
    }
    int Length() const { return static_cast<int>(poolList.size()); }
    TPool* GetPoolByTemplate(const TItem* templ) {
        // Uses find because indexing the map would insert an empty entry for an unknown template.
        auto it = dictPool.find(templ);
        return it == dictPool.end() ? nullptr : it->second;
    }
    TPool* GetPoolByObject(engine::GameObject& obj) {
        TemplateRef* ref = obj.GetComponent<TemplateRef>();
        if (!ref) return nullptr;
        // The cast gives nullptr when the source component is of another type or no longer exists.
        return GetPoolByTemplate(dynamic_cast<const TItem*>(ref->template_.get()));
    }
    int GetPoolIDByTemplate(const TItem* templ) const {
        for (size_t i = 0; i < templates.size(); ++i)
            if (templates[i] == templ) return static_cast<int>(i);
        // Not found is reported as the number of templates, one past the last valid index, and not
        // as -1.
        return static_cast<int>(templates.size());
    }
    // Empties the pools but keeps them registered, so lookups still work afterwards.
    void Clear() {
        for (TPool* p : poolList)
            if (p) p->ClearPool();
    }
};

}  // namespace game
