#pragma once

#include "kit/Widgets.h"

#include <QAbstractListModel>
#include <memory>
#include <vector>

namespace zendrik {

/// Owns named widgets, fills them from the rules and passes presses on. A row of a list is a small screen too.
class Screen : public Widget {
    Q_OBJECT

public:
    /// Runs every frame while the screen is shown, and once before its view is made.
    virtual void Refresh() = 0;
};

/// A list of rows: the model of a `Repeater`, whose delegate declares `required property QtObject row`.
class Rows : public QAbstractListModel {
    Q_OBJECT
    Q_PROPERTY(int count READ Count NOTIFY countChanged)

public:
    Rows(QObject* owner, const char* name);

    template <typename Row, typename... Arguments>
    Row& Add(Arguments&&... arguments)
    {
        return static_cast<Row&>(Append(std::make_unique<Row>(std::forward<Arguments>(arguments)...)));
    }

    /// Drops rows from the end, or adds `Row(arguments..., index)`, until there are `count`.
    template <typename Row, typename... Arguments>
    void Resize(int count, Arguments&&... arguments)
    {
        Truncate(count);
        while (Count() < count)
            Add<Row>(arguments..., Count());
    }

    template <typename Row>
    Row& At(int position) const
    {
        return static_cast<Row&>(*rows.at(position));
    }

    void Truncate(int count);
    int Count() const { return static_cast<int>(rows.size()); }
    void Refresh();

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : Count(); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void countChanged();

private:
    Screen& Append(std::unique_ptr<Screen> row);

    /// Children of this object.
    std::vector<Screen*> rows;
};

} // namespace zendrik
