#pragma once

#include "core/Color.h"

#include <QColor>
#include <QObject>
#include <functional>
#include <string>
#include <string_view>

/// Declares a named widget of a screen, which its view reads as a property of the same name.
#define WIDGET(Type, Name)                                                                                             \
    Q_PROPERTY(QObject* Name READ Get##Name CONSTANT)                                                                  \
    Type Name{this, #Name};                                                                                            \
    QObject* Get##Name()                                                                                               \
    {                                                                                                                  \
        return &Name;                                                                                                  \
    }

namespace zendrik {

/// A part of a screen that is shown or hidden. Like every widget it signals only when its value changed.
class Widget : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)

public:
    Widget() = default;
    Widget(QObject* owner, const char* name);

    /// Returns `value`, so that what is hidden need not be filled: `if (Panel.SetShown(unlocked)) ...`
    bool SetShown(bool value);
    bool IsShown() const { return shown; }

signals:
    void shownChanged();

private:
    bool shown = true;
};

using Group = Widget;

/// Rich text. Until it is given a colour it has the one that its view chose.
class Label : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(QColor color MEMBER qtColor NOTIFY colorChanged)
    Q_PROPERTY(bool colored MEMBER colored NOTIFY colorChanged)

public:
    using Widget::Widget;

    void SetText(std::string_view markup);
    void SetColor(Color value);
    QString Text() const { return QString::fromStdString(text); }

signals:
    void textChanged();
    void colorChanged();

private:
    std::string text;
    QColor qtColor = Qt::white;
    bool colored = false;
};

/// A picture, a bar or a tinted panel. White means untinted.
class Image : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ Picture NOTIFY pictureChanged)
    Q_PROPERTY(QColor tint MEMBER tint NOTIFY tintChanged)
    Q_PROPERTY(double fill MEMBER fill NOTIFY fillChanged)

public:
    using Widget::Widget;

    /// A path below assets/sprites, without the ending.
    void SetPicture(std::string_view name);
    void SetTint(Color value);
    /// From 0 to 1. A change too small to see is not passed on.
    void SetFill(double value);
    QString Picture() const { return QString::fromStdString(picture); }

signals:
    void pictureChanged();
    void tintChanged();
    void fillChanged();

private:
    std::string picture;
    QColor tint = Qt::white;
    double fill = 1;
};

using Action = std::function<void()>;

class Button : public Image {
    Q_OBJECT
    Q_PROPERTY(QString text READ Text NOTIFY textChanged)
    Q_PROPERTY(bool enabled MEMBER enabled NOTIFY enabledChanged)
    Q_PROPERTY(bool selected MEMBER selected NOTIFY selectedChanged)

public:
    using Image::Image;

    void SetText(std::string_view markup);
    void SetEnabled(bool value);
    void SetSelected(bool value);
    /// Green when `affordable`, else `otherwise`.
    void SetAffordable(bool affordable, Color otherwise = Colors::White);
    QString Text() const { return QString::fromStdString(text); }

    /// Runs when the pointer is let go over the button.
    void OnPress(Action action) { onPress = std::move(action); }
    /// `release` follows every `hold`, wherever the pointer ends.
    void OnHold(Action hold, Action release);

    Q_INVOKABLE void Press();
    Q_INVOKABLE void Hold();
    Q_INVOKABLE void Release();

signals:
    void textChanged();
    void enabledChanged();
    void selectedChanged();

private:
    std::string text;
    bool enabled = true;
    bool selected = false;
    Action onPress;
    Action onHold;
    Action onRelease;
};

/// A plain number for a view to place, turn or choose something by.
class Number : public Widget {
    Q_OBJECT
    Q_PROPERTY(double value READ Value NOTIFY valueChanged)

public:
    using Widget::Widget;

    void SetValue(double number);
    double Value() const { return value; }

signals:
    void valueChanged();

private:
    double value = 0;
};

/// Only the player's moves are reported, never `SetValue`.
class Slider : public Number {
    Q_OBJECT
    Q_PROPERTY(double from MEMBER from NOTIFY rangeChanged)
    Q_PROPERTY(double to MEMBER to NOTIFY rangeChanged)
    Q_PROPERTY(double step MEMBER step NOTIFY rangeChanged)

public:
    using Number::Number;

    /// A step of 0 slides freely.
    void SetRange(double lowest, double highest, double stepSize = 0);
    void OnMove(std::function<void(double)> action) { onMove = std::move(action); }
    void OnRelease(Action action) { onRelease = std::move(action); }

    Q_INVOKABLE void Move(double position);
    Q_INVOKABLE void Release();

signals:
    void rangeChanged();

private:
    double from = 0;
    double to = 1;
    double step = 0;
    std::function<void(double)> onMove;
    Action onRelease;
};

/// A text box. Only the player's edits are reported, never `SetText`.
class Input : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString text READ QtText NOTIFY textChanged)

public:
    using Widget::Widget;

    void SetText(std::string_view value);
    const std::string& Text() const { return text; }
    QString QtText() const { return QString::fromStdString(text); }
    void Focus() { emit focusWanted(); }

    void OnEdit(std::function<void(const std::string&)> action) { onEdit = std::move(action); }
    void OnFocus(Action action) { onFocus = std::move(action); }
    /// Runs on Return, and when the box loses the focus.
    void OnFinish(Action action) { onFinish = std::move(action); }

    Q_INVOKABLE void Edit(const QString& typed);
    Q_INVOKABLE void Focused();
    Q_INVOKABLE void Finish();

signals:
    void textChanged();
    void focusWanted();

private:
    std::string text;
    std::function<void(const std::string&)> onEdit;
    Action onFocus;
    Action onFinish;
};

/// Starts an animation of the view.
class Cue : public Widget {
    Q_OBJECT

public:
    using Widget::Widget;

    void Play() { emit played(); }
    /// Plays whenever a counter of the rules has changed since the last call.
    void Follow(int counter);

signals:
    void played();

private:
    bool following = false;
    int lastCount = 0;
};

/// Runs `action`, if there is one. A failure is logged and does not stop the game.
void RunGuarded(const Action& action);
QColor ToQColor(Color color);

} // namespace zendrik
