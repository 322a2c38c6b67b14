#include "core/Globals.h"
#include "core/Lib_Data_BTRieve.h"
#include "mainwindow/Lib_Main.h"

#include <gtest/gtest.h>

// A switch known under two names is one variable: setting it under one name is seen under
// the other.
TEST(DrapeauxPartages, QuitFlagIsOneVariableUnderEveryName)
{
    EXPECT_EQ(&vl::core::PbBQuitter, &vl::core::PbBFermetureEnCours);
    EXPECT_EQ(&vl::mainwindow::PbBQuitter, &vl::core::PbBFermetureEnCours);
    EXPECT_EQ(&vl::core::PbBUtilitairesEnCours, &vl::core::PbBUtilitaireEnCours);
}
