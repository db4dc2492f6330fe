/*
 * Runs every Google Test case inside a QApplication and returns their combined status.
 */
#include "driver/support.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Set before the QApplication exists, which picks its platform when constructed; a platform
    // already chosen is kept.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    zf::useTemporarySettings();
    ::testing::InitGoogleTest(&argc, argv);
    const int status = RUN_ALL_TESTS();
    zf::quietenBeforeExit();
    return status;
}
