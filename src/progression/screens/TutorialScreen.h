#pragma once

#include "core/screens/FeatureScreen.h"
#include "ui/DraggableWindow.h"

#include <QRectF>
#include <QVariantList>

namespace zendrik {

struct TutorialStep;

/// The tutorial's window, its backdrop and its slide.
class TutorialScreen : public FeatureScreen {
    Q_OBJECT
    /// Object names: the slide points at the first that is shown, and the window keeps off all of `KeepClear`.
    Q_PROPERTY(QStringList Slide MEMBER slide NOTIFY stepChanged)
    Q_PROPERTY(QStringList KeepClear MEMBER keepClear NOTIFY stepChanged)
    Q_PROPERTY(QRectF Panel READ PanelPlace NOTIFY panelChanged)

public:
    explicit TutorialScreen(Game& game);
    void Refresh() override;

    /// Moves the window off the obstacles, within `room`. Where the player has put it, it stays for that step.
    Q_INVOKABLE void Arrange(QSizeF canvas, QRectF room, const QVariantList& obstacles);
    Q_INVOKABLE void Move(QPointF movement);
    Q_INVOKABLE void Resize(QPointF movement);
    QRectF PanelPlace() const { return {window.position.x, window.position.y, window.size.x, window.size.y}; }

    WIDGET(Label, TutorialTitleText)
    WIDGET(Label, TutorialText)
    WIDGET(Label, TutorialHint)
    WIDGET(Image, TutorialPicture)
    WIDGET(Image, TutorialFill)
    WIDGET(Button, TutorialOkButton)
    WIDGET(Group, BlackScreen)

signals:
    void stepChanged();
    void panelChanged();

private:
    void ShowStep(const TutorialStep& step, bool astray);

    const TutorialStep* shownStep = nullptr;
    bool shownAstray = false;
    QStringList slide;
    QStringList keepClear;
    DraggableWindow window;
    /// The size that the player gave the window, which it takes again wherever it has room.
    Vector2 chosenSize;
    bool arranged = false;
    bool placedByPlayer = false;
};

/// The side bar's strip with the skip button.
class TutorialStripScreen : public FeatureScreen {
    Q_OBJECT

public:
    explicit TutorialStripScreen(Game& game);
    void Refresh() override {}

    WIDGET(Button, SkipTutorialButton)
};

} // namespace zendrik
