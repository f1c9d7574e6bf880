/*
 * Runs the GoogleTest suite with one QGuiApplication alive throughout, its platform chosen before
 * construction.
 */
#include "drive/Driver.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    zendrik::Driver::ChooseOffScreenPlatform();
    const QGuiApplication qt(argc, argv);
    return RUN_ALL_TESTS();
}
