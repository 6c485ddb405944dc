/*
 * Each setQuery rebuilds the roles from the result's columns, so role Qt::UserRole + 1 + i names
 * column i, and data maps such a role back to column i's display value. refresh reruns the text
 * stored by the string overload on the default connection.
 */
#include "sqlquerymodel.h"

#include <QSqlField>
#include <QSqlRecord>

SqlQueryModel::SqlQueryModel(QObject *parent)
    : QSqlQueryModel(parent)
{
}

void SqlQueryModel::setQuery(const QString &query, const QSqlDatabase &db)
{
    queryText = query;
    QSqlQueryModel::setQuery(query, db);
    rebuildRoles();
}

void SqlQueryModel::setQuery(const QSqlQuery &query)
{
    QSqlQueryModel::setQuery(query);
    rebuildRoles();
}

void SqlQueryModel::refresh()
{
    setQuery(queryText, QSqlDatabase());
}

QVariant SqlQueryModel::data(const QModelIndex &item, int role) const
{
    if (role < Qt::UserRole)
        return QSqlQueryModel::data(item, role);
    // Role Qt::UserRole + 3 reads column 2.
    const int column = role - Qt::UserRole - 1;
    return QSqlQueryModel::data(index(item.row(), column), Qt::DisplayRole);
}

QHash<int, QByteArray> SqlQueryModel::roleNames() const
{
    return roles;
}

void SqlQueryModel::rebuildRoles()
{
    roles.clear();
    const QSqlRecord fields = record();
    for (int i = 0; i < fields.count(); ++i)
        roles.insert(Qt::UserRole + 1 + i, fields.fieldName(i).toUtf8());
}
