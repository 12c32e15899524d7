/*
 * Hands out copies of one effect and takes them back. A copy is either idle in `m_list` or handed
 * out in `m_usedList`, and each call moves it between the two or destroys it. The manager
 * registers itself when it starts, which is how `Instance` finds it.
 */
#include "framework/effects/PoolObject.h"

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<PoolObject> kPoolRegistration("PoolObject");
const Registration<PoolManager> kManagerRegistration("PoolManager");

}  // namespace

void PoolObject::Describe(Schema& schema) {
    schema.Field("resObj", &PoolObject::m_resObj);
    schema.Field("RootTrans", &PoolObject::m_rootTrans);
    schema.Field("StartNum", &PoolObject::m_startNum);
    schema.Field("KeepCount", &PoolObject::m_keepCount);
    schema.Field("MaxCount", &PoolObject::m_maxCount);
}

void PoolObject::InitPool() {
    // The copies made in advance start hidden and idle, ready for `GetObject` to show.
    for (int i = 0; i < m_startNum; ++i)
        m_list.emplace_back(Instantiate(m_resObj, m_rootTrans))->SetActive(false);
    m_isReady = true;
}

Ref<Node> PoolObject::GetObject() {
    if (!m_isReady) {
        LogError("Please initialize the object pool first!");
        return nullptr;
    }
    // With none idle, a new copy is made while fewer than `m_maxCount` are handed out; idle copies
    // do not count towards that limit.
    if (m_list.empty())
        return std::ssize(m_usedList) < m_maxCount
                   ? m_usedList.emplace_back(Instantiate(m_resObj, m_rootTrans))
                   : nullptr;
    const Ref<Node> object = m_usedList.emplace_back(m_list.front());
    m_list.erase(m_list.begin());
    object->SetActive(true);
    return object;
}

void PoolObject::PutObject(const Ref<Node>& object) {
    std::erase(m_usedList, object);
    // The returned copy has already left the count. With a `KeepCount` of 2 and three handed out,
    // the first to return leaves 2 and is destroyed; the next leaves 1 and is kept.
    if (std::ssize(m_usedList) >= m_keepCount)
        return object->Destroy();
    object->SetActive(false);
    m_list.push_back(object);
}

void PoolManager::Describe(Schema& schema) {
    schema.Field("lineEffPool", &PoolManager::lineEffPool);
    schema.Field("boxEffPool", &PoolManager::boxEffPool);
}

Ref<PoolManager> PoolManager::Instance() {
    return Singletons().Get<Ref<PoolManager>>();
}

void PoolManager::OnStart() {
    Singletons().Get<Ref<PoolManager>>() = this;
}

}  // namespace hearthside
