/*
 * Keeps the row screens of a list and tells its views of each change in their number. A row is
 * filled before it is announced, and is dropped from the model before it is deleted.
 */
#include "kit/Screen.h"

namespace zendrik {

Rows::Rows(QObject* owner, const char* name) : QAbstractListModel(owner)
{
    setObjectName(QLatin1StringView(name));
}

Screen& Rows::Append(std::unique_ptr<Screen> row)
{
    // Filled first, since a view may make the row's delegate as soon as the insertion is
    // announced.
    row->Refresh();
    row->setParent(this);
    beginInsertRows({}, Count(), Count());
    rows.push_back(row.release());
    endInsertRows();
    emit countChanged();
    return *rows.back();
}

void Rows::Truncate(int count)
{
    // With 3 rows, a count of 3 changes nothing and 1 drops the last two.
    if (count < 0 || count >= Count())
        return;
    const std::vector<Screen*> dropped(rows.begin() + count, rows.end());
    beginRemoveRows({}, count, Count() - 1);
    rows.resize(count);
    endRemoveRows();
    emit countChanged();
    // Their delegates are deleted later too, and must go first.
    for (Screen* row : dropped)
        row->deleteLater();
}

void Rows::Refresh()
{
    for (Screen* row : rows)
        row->Refresh();
}

QVariant Rows::data(const QModelIndex& index, int) const
{
    return index.isValid() && index.row() < Count() ? QVariant::fromValue<QObject*>(rows[index.row()]) : QVariant();
}

QHash<int, QByteArray> Rows::roleNames() const
{
    return {{Qt::UserRole, "row"}};
}

} // namespace zendrik

#include "moc_Screen.cpp"
