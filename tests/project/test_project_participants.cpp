/*
 * Exercises the global participant registry: constructing an IProject subclass appends it to
 * g_vecProjectParticipants, destroying it removes it, and SaveAll and LoadAll call every
 * registered participant in order. Each CParticipant logs its calls to g_calls, marking whether
 * g_bProjectLoading was set during a load, so a test compares that log with the expected order.
 * The fixture notes the registry size first, as participants outside these tests may already be
 * registered, and checks that size again at the end, so every participant a test makes must be
 * destroyed before it ends.
 */
#include "project/ProjectParticipants.h"

#include <gtest/gtest.h>

#include <QSettings>

#include <functional>
#include <memory>
#include <vector>

namespace
{
std::vector<QString> g_calls;

class CParticipant : public IProject
{
public:
    explicit CParticipant(QString name) : m_name(std::move(name)) {}
    void SaveProject(QSettings*, const QString& folder) override
    {
        g_calls.push_back("save " + m_name + folder);
    }
    void LoadProject(QSettings*, const QString&) override
    {
        g_calls.push_back("load " + m_name + (g_bProjectLoading ? "+" : "-"));
        if (onLoad) onLoad();
    }
    std::function<void()> onLoad;

private:
    QString m_name;
};

class ProjectParticipants : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_calls.clear();
        m_before = g_vecProjectParticipants.size();
    }
    void TearDown() override { EXPECT_EQ(g_vecProjectParticipants.size(), m_before); }
    qsizetype m_before = 0;
};
} // namespace

TEST_F(ProjectParticipants, RegistrationOrderAndRemoval)
{
    auto a = std::make_unique<CParticipant>("A");
    auto b = std::make_unique<CParticipant>("B");
    auto c = std::make_unique<CParticipant>("C");
    ASSERT_EQ(g_vecProjectParticipants.size(), m_before + 3);
    EXPECT_EQ(g_vecProjectParticipants[m_before], a.get());

    // Destroying B removes only its entry; A and C keep their order and close the gap.
    b.reset();
    ASSERT_EQ(g_vecProjectParticipants.size(), m_before + 2);
    EXPECT_EQ(g_vecProjectParticipants[m_before], a.get());
    EXPECT_EQ(g_vecProjectParticipants[m_before + 1], c.get());

    IProject::SaveAll(nullptr, "/data");
    EXPECT_EQ(g_calls, (std::vector<QString>{"save A/data", "save C/data"}));
}

TEST_F(ProjectParticipants, LoadSetsTheFlagAndVisitsParticipantsAddedOnTheWay)
{
    EXPECT_FALSE(g_bProjectLoading);
    std::unique_ptr<CParticipant> late;
    auto first = std::make_unique<CParticipant>("first");
    // A participant registered while LoadAll runs is still loaded in the same pass, after the
    // others, and sees the loading flag set.
    first->onLoad = [&]
    {
        if (!late) late = std::make_unique<CParticipant>("late");
    };
    auto second = std::make_unique<CParticipant>("second");
    IProject::LoadAll(nullptr, QString());
    EXPECT_FALSE(g_bProjectLoading);
    EXPECT_EQ(g_calls, (std::vector<QString>{"load first+", "load second+", "load late+"}));
}

TEST_F(ProjectParticipants, EmptyRegistryBroadcastsNothing)
{
    if (m_before != 0) GTEST_SKIP() << "other participants are alive";
    IProject::LoadAll(nullptr, QString());
    IProject::SaveAll(nullptr, QString());
    EXPECT_TRUE(g_calls.empty());
    EXPECT_FALSE(g_bProjectLoading);
}

TEST_F(ProjectParticipants, AFailureNotedByOneParticipantFailsTheWholeBroadcastOnly)
{
    auto failing = std::make_unique<CParticipant>("failing");
    auto other = std::make_unique<CParticipant>("other");
    failing->onLoad = [] { IProject::NoteFailure(); };
    EXPECT_FALSE(IProject::LoadAll(nullptr, QString()));
    // Every participant still had its turn.
    EXPECT_EQ(g_calls, (std::vector<QString>{"load failing+", "load other+"}));
    // Clearing the hook makes the next LoadAll succeed, so a noted failure counts for one
    // broadcast only.
    failing->onLoad = nullptr;
    EXPECT_TRUE(IProject::LoadAll(nullptr, QString()));
    EXPECT_TRUE(IProject::SaveAll(nullptr, QString()));
}
