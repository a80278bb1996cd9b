// The engine tests share one application object for the whole run: the engine's band
// tasks run on the global thread pool, which an application object that came and went
// in between would take down with it.
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
