#include "mainwindow/unitlistmodel.h"

#include "gui/text.h"
#include "session/session.h"

#include <QScopedValueRollback>

namespace mainwindow {

UnitListModel::UnitListModel(session::Session& session, QObject* parent)
    : QAbstractListModel(parent), m_session(session)
{
    m_session.addObserver(this);
    for (int r = 0; r < m_session.unitCount(); ++r)
        m_rows.push_back(rowOf(r));
}

UnitListModel::~UnitListModel()
{
    m_session.removeObserver(this);
}

int UnitListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

QVariant UnitListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const Row& row = m_rows[static_cast<std::size_t>(index.row())];
    switch (role) {
    case Qt::DisplayRole: return row.name;
    case CountryRole: return row.country;
    case ResultRole: return row.result;
    default: return {};
    }
}

UnitListModel::Row UnitListModel::rowOf(int row) const
{
    const data::TAusgabetextobject* entry = m_session.entry(row);
    return {gui::toQt(entry->record.Name()), entry->record.Country(), gui::toQt(m_session.shownResult(row))};
}

void UnitListModel::unitsReset()
{
    const QScopedValueRollback announcing(m_announcing, true);
    beginResetModel();
    m_rows.clear();
    m_rows.reserve(static_cast<std::size_t>(m_session.unitCount()));
    for (int r = 0; r < m_session.unitCount(); ++r)
        m_rows.push_back(rowOf(r));
    endResetModel();
}

void UnitListModel::unitsInserted(int first, int count)
{
    const QScopedValueRollback announcing(m_announcing, true);
    beginInsertRows({}, first, first + count - 1);
    std::vector<Row> added;
    for (int r = first; r < first + count; ++r)
        added.push_back(rowOf(r));
    m_rows.insert(m_rows.begin() + first, added.begin(), added.end());
    endInsertRows();
}

void UnitListModel::unitsRemoved(int first, int count)
{
    const QScopedValueRollback announcing(m_announcing, true);
    beginRemoveRows({}, first, first + count - 1);
    m_rows.erase(m_rows.begin() + first, m_rows.begin() + first + count);
    endRemoveRows();
}

void UnitListModel::unitsChanged(int first, int count)
{
    const QScopedValueRollback announcing(m_announcing, true);
    for (int r = first; r < first + count; ++r)
        m_rows[static_cast<std::size_t>(r)] = rowOf(r);
    emit dataChanged(index(first), index(first + count - 1));
}

} // namespace mainwindow
