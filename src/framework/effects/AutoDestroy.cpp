#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

/// Lets a template say how long its node lives. Code calls `Node::DestroyAfter` instead.
class AutoDestroy : public Component {
public:
    static void Describe(Schema& schema) { schema.KeyField("destroyAfter", &AutoDestroy::m_time); }

protected:
    void OnStart() override {
        if (m_time > 0)
            GetNode().DestroyAfter(m_time);
    }

private:
    float m_time = -1;
};

const Registration<AutoDestroy> kRegistration("AutoDestroy");

}  // namespace
}  // namespace hearthside
