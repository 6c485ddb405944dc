#ifndef SQLQUERYMODEL_H
#define SQLQUERYMODEL_H

#include <QHash>
#include <QSqlQueryModel>

// A query model whose roles are named after its query's columns, so that a
// QML delegate can read `playername` and `highscore` directly.
class SqlQueryModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit SqlQueryModel(QObject *parent = nullptr);

    void setQuery(const QString &query, const QSqlDatabase &db = QSqlDatabase());
    void setQuery(const QSqlQuery &query);
    Q_INVOKABLE void refresh();

    QVariant data(const QModelIndex &item, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    void rebuildRoles();

    QString queryText;
    QHash<int, QByteArray> roles;
};

#endif // SQLQUERYMODEL_H
