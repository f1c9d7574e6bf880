/*
 * Shows the guide as a directory of topic buttons beside one open page. A press calls Go, which
 * records the topic and has Fill rebuild the diagram and section rows; the buttons read the topic
 * back through ShownTopic on the next Refresh. The page is also refilled when the layer changes,
 * since its words depend on both topic and layer.
 */
#include "progression/screens/GuideScreen.h"

#include "progression/screens/GuidePages.h"

namespace zendrik {

class GuideDirectoryButton : public FeatureScreen {
    Q_OBJECT

public:
    GuideDirectoryButton(Game& game, GuideScreen& guide, GuideTopic topic)
        : FeatureScreen(game), guide(guide), topic(topic)
    {
        TopicButton.SetText(PageOf(topic).title);
        // Captures the constructor's parameter, because the member of the same name is const and
        // could not call Go.
        TopicButton.OnPress([&guide, topic] { guide.Go(topic); });
    }

    void Refresh() override
    {
        TopicButton.SetPicture(InLayer(layer(), PageOf(topic).picture));
        // Listing affects only the button; a page that is already open stays open.
        TopicButton.SetShown(IsListed(topic, data(), globalData()));
        TopicButton.SetSelected(topic == guide.ShownTopic());
    }

    WIDGET(Button, TopicButton)

private:
    const GuideScreen& guide;
    const GuideTopic topic;
};

// Words are set once, in the constructor, and Refresh does nothing: Fill replaces the rows
// whenever the topic or layer changes.
class GuideNoteRow : public Screen {
    Q_OBJECT

public:
    GuideNoteRow(ContentLayer layer, const GuideNote& note)
    {
        Icon.SetPicture(InLayer(layer, note.picture));
        Heading.SetText(InLayer(layer, note.heading));
        Words.SetText(InLayer(layer, note.text));
    }

    void Refresh() override {}

    WIDGET(Image, Icon)
    WIDGET(Label, Heading)
    WIDGET(Label, Words)
};

GuideScreen::GuideScreen(Game& game) : FeatureScreen(game)
{
    for (const GuideTopic topic : Enumerate<GuideTopic, GuideTopicCount>())
        GuideButtons.Add<GuideDirectoryButton>(game, *this, topic);
    // Fills the first page right away, so the screen has content and a value in filledFor before
    // its first Refresh.
    Go(GuideTopic::Welcome);
}

void GuideScreen::Refresh()
{
    // The page stays open through a journey to the other layer, which has its own words for it.
    if (filledFor != layer())
        Fill();
    GuideButtons.Refresh();
}

void GuideScreen::Go(GuideTopic topic)
{
    shownTopic = topic;
    Fill();
    PageTurned.Play();
}

void GuideScreen::Fill()
{
    const auto fill = [this](Rows& rows, const std::vector<GuideNote>& notes) {
        // Clears the previous page's rows first, or the new notes would be appended to them. The
        // directory buttons are not touched, so a button survives the press that led here.
        rows.Truncate(0);
        for (const GuideNote& note : notes)
            rows.Add<GuideNoteRow>(layer(), note);
    };
    const GuidePage& page = PageOf(shownTopic);
    // Has to be recorded with each fill; otherwise Refresh would see a different layer and rebuild
    // the page every time.
    filledFor = layer();
    PageTitle.SetText(page.title);
    fill(Diagram, page.diagram);
    fill(Sections, page.sections);
}

} // namespace zendrik

#include "GuideScreen.moc"
#include "moc_GuideScreen.cpp"
