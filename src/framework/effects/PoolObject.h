#pragma once

#include "engine/scene/Node.h"

namespace hearthside {

/// Keeps copies of one effect for reuse. Showing a copy starts its clip and emitters again.
class PoolObject : public Component {
public:
    static void Describe(Schema& schema);

    /// Empty when `MaxCount` are already handed out.
    Ref<Node> GetObject();
    void PutObject(const Ref<Node>& object);

protected:
    void OnStart() override { InitPool(); }

private:
    void InitPool();

    /// The effect's resource path.
    std::string m_resObj;
    Ref<Node> m_rootTrans;
    int m_startNum = 0;
    /// While this many are handed out, one that comes back is destroyed.
    int m_keepCount = 0;
    int m_maxCount = 0;
    bool m_isReady = false;
    std::vector<Ref<Node>> m_list;
    std::vector<Ref<Node>> m_usedList;
};

/// The level's two pools, reachable while the level lasts.
class PoolManager : public Component {
public:
    static void Describe(Schema& schema);
    static Ref<PoolManager> Instance();

    Ref<PoolObject> lineEffPool;
    Ref<PoolObject> boxEffPool;

protected:
    void OnStart() override;
};

}  // namespace hearthside
