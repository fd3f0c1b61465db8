// The please-wait window of the window program's user interface.
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/mainwindow/WaitForm.h"

#include <QLabel>
#include <gtest/gtest.h>

// Checks the life of the please-wait window directly on a TGuiUserInterface, without a main
// window. WaitStart opens it and is refused while one is open; WaitEnd returns true only if there
// was one to close, and a new start works after that. The second test deletes the owner while the
// window is up and expects the same state as after a normal end.
TEST(WaitWindow, FramelessStripWithOneWindowAtATime)
{
    TGuiUserInterface UI;
    EXPECT_FALSE(UI.WaitEnd());
    ASSERT_TRUE(UI.WaitStart(QStringLiteral("Please wait while loading word list...")));
    TWaitForm* Wait = UI.WaitForm();
    ASSERT_NE(Wait, nullptr);
    EXPECT_TRUE(Wait->isVisible());
    EXPECT_EQ(Wait->size(), QSize(500, 25));
    EXPECT_TRUE(Wait->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(Wait->WaitLabel->text(), QStringLiteral("Please wait while loading word list..."));
    EXPECT_EQ(Wait->WaitLabel->font().pointSize(), 12);
    EXPECT_EQ(Wait->WaitLabel->geometry(), Wait->rect());
    EXPECT_EQ(Wait->WaitLabel->alignment(), Qt::AlignCenter);
    EXPECT_LE(Wait->WaitLabel->fontMetrics().height(), Wait->height());  // the line is not cut

    // The refused start must leave the first window and its text alone; only WaitSetMsg changes
    // the message.
    EXPECT_FALSE(UI.WaitStart(QStringLiteral("second")));
    EXPECT_EQ(UI.WaitForm(), Wait);
    EXPECT_EQ(Wait->WaitLabel->text(), QStringLiteral("Please wait while loading word list..."));
    UI.WaitSetMsg(QStringLiteral("Please wait while loading synonyms..."));
    EXPECT_EQ(Wait->WaitLabel->text(), QStringLiteral("Please wait while loading synonyms..."));

    EXPECT_TRUE(UI.WaitEnd());
    EXPECT_EQ(UI.WaitForm(), nullptr);
    EXPECT_FALSE(UI.WaitEnd());
    EXPECT_TRUE(UI.WaitStart(QStringLiteral("again")));
    EXPECT_TRUE(UI.WaitEnd());
}

TEST(WaitWindow, SurvivesItsOwnerClosingFirst)
{
    TGuiUserInterface UI;
    auto* Owner = new QWidget;
    UI.SetOwner(Owner);
    ASSERT_TRUE(UI.WaitStart(QStringLiteral("loading")));
    delete Owner;
    // The window went with its owner, so the interface must report null and not a dangling
    // pointer.
    EXPECT_EQ(UI.WaitForm(), nullptr);
    EXPECT_FALSE(UI.WaitEnd());
    EXPECT_TRUE(UI.WaitStart(QStringLiteral("loading")));
}
