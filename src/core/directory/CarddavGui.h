// The QML handle of a CardDAV address book ("CarddavGui"). Made by QML, it stands for a new
// address book whose mirror the core thread builds before the constructor returns; made from a
// mirror (the list's rows), it belongs to the QML engine.
#pragma once

#include "CarddavCore.h"
#include "tool/AbstractObject.h"

#include <QObject>
#include <QSharedPointer>

class CarddavGui : public QObject, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(CarddavCore *core READ getCore CONSTANT)
public:
	explicit CarddavGui(QObject *parent = nullptr);
	explicit CarddavGui(QSharedPointer<CarddavCore> core);
	~CarddavGui() override;

	CarddavCore *getCore() const;

private:
	QSharedPointer<CarddavCore> mCore;
	DECLARE_ABSTRACT_OBJECT
};
