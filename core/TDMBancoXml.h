#pragma once
// The module that names the half-yearly XML databases.

#include <QObject>

class TDMBancoXml : public QObject {
    Q_OBJECT
public:
    explicit TDMBancoXml(QObject* parent = nullptr);
};

extern TDMBancoXml* DMBancoXml;

#include <QDate>
#include <QString>

// The XML database of the current half-year: "BancoXML_" + the year + "_01" (January to June) or
// "_07" (July to December), by the local clock.
QString NomeBancoXmlAtual();
// The XML database of the half-year of a date, by the same rule.
QString NomeBancoXml(const QDate& data);
// The XML database of the half-year before the current one: the previous year's "_07" from January
// to June, the same year's "_01" from July to December.
QString NomeBancoXmlAnterior();
