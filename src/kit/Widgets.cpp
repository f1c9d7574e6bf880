/*
 * Setters store a value and signal only if it differs from the stored one, so that a screen which
 * is filled again every frame does not disturb its view while nothing changes. Calls from the view
 * go the other way, to the stored actions, each through RunGuarded.
 */
#include "kit/Widgets.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace zendrik {
namespace {

// The value may be of another type than the field: a string_view is compared with the stored
// string directly, and copied only when they differ.
template <typename Field, typename Value>
bool Change(Field& field, const Value& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}

} // namespace

void RunGuarded(const Action& action)
{
    try {
        if (action)
            action();
    } catch (const std::exception& error) {
        qCritical("Unexpected failure: %s", error.what());
    }
}

QColor ToQColor(Color color)
{
    const auto channel = [](float value) { return value > 0 ? std::min(value, 1.F) : 0; };
    return QColor::fromRgbF(channel(color.r), channel(color.g), channel(color.b), channel(color.a));
}

Widget::Widget(QObject* owner, const char* name) : QObject(owner)
{
    setObjectName(QLatin1StringView(name));
}

bool Widget::SetShown(bool value)
{
    if (Change(shown, value))
        emit shownChanged();
    return value;
}

void Label::SetText(std::string_view markup)
{
    if (Change(text, markup))
        emit textChanged();
}

void Label::SetColor(Color value)
{
    // The first call signals even for the default white, because `colored` changes. The colour is
    // compared first below, so that it is stored in any case.
    const bool first = Change(colored, true);
    if (Change(qtColor, ToQColor(value)) || first)
        emit colorChanged();
}

void Image::SetPicture(std::string_view name)
{
    if (Change(picture, name))
        emit pictureChanged();
}

void Image::SetTint(Color value)
{
    if (Change(tint, ToQColor(value)))
        emit tintChanged();
}

void Image::SetFill(double value)
{
    constexpr double Steps = 1000;
    // Thousandths: after 0.5001, 0.5004 rounds to the same 0.5 and stays silent. Negative numbers
    // and NaN fail the comparison and give 0.
    if (Change(fill, value > 0 ? std::round(std::min(value, 1.0) * Steps) / Steps : 0))
        emit fillChanged();
}

void Button::SetText(std::string_view markup)
{
    if (Change(text, markup))
        emit textChanged();
}

void Button::SetEnabled(bool value)
{
    if (Change(enabled, value))
        emit enabledChanged();
}

void Button::SetSelected(bool value)
{
    if (Change(selected, value))
        emit selectedChanged();
}

void Button::SetAffordable(bool affordable, Color otherwise)
{
    SetTint(affordable ? Colors::Green : otherwise);
}

void Button::OnHold(Action hold, Action release)
{
    onHold = std::move(hold);
    onRelease = std::move(release);
}

void Button::Press()
{
    RunGuarded(onPress);
}

void Button::Hold()
{
    RunGuarded(onHold);
}

void Button::Release()
{
    RunGuarded(onRelease);
}

void Number::SetValue(double number)
{
    // NaN differs even from itself, so if it were stored, it would signal on every call.
    if (Change(value, std::isfinite(number) ? number : 0))
        emit valueChanged();
}

void Slider::SetRange(double lowest, double highest, double stepSize)
{
    if (from == lowest && to == highest && step == stepSize)
        return;
    from = lowest;
    to = highest;
    step = stepSize;
    emit rangeChanged();
}

void Slider::Move(double position)
{
    // Stored before it is reported, so that the action already finds the new value here.
    SetValue(position);
    if (onMove)
        RunGuarded([&] { onMove(position); });
}

void Slider::Release()
{
    RunGuarded(onRelease);
}

void Input::SetText(std::string_view value)
{
    if (Change(text, value))
        emit textChanged();
}

void Input::Edit(const QString& typed)
{
    SetText(typed.toStdString());
    if (onEdit)
        RunGuarded([this] { onEdit(text); });
}

void Input::Focused()
{
    RunGuarded(onFocus);
}

void Input::Finish()
{
    RunGuarded(onFinish);
}

void Cue::Follow(int counter)
{
    // The first call only notes the counter. After 5, another 5 is silent, while 6 or 4 plays.
    const bool first = Change(following, true);
    if (Change(lastCount, counter) && !first)
        Play();
}

} // namespace zendrik

#include "moc_Widgets.cpp"
