// List model over plain values for QML views and repeaters: each delegate sees its value as
// modelData. QML creates it and binds `model` to a list.
#pragma once

#include "AbstractListProxy.h"
#include "tool/AbstractObject.h"

#include <QVariant>

class VariantList : public AbstractListProxy<QVariant>, public AbstractObject {
	Q_OBJECT
	Q_PROPERTY(QList<QVariant> model READ getModel WRITE setModel NOTIFY modelChanged)
public:
	explicit VariantList(QObject *parent = nullptr);
	VariantList(QList<QVariant> values, QObject *parent = nullptr);

	QList<QVariant> getModel() const;
	// Always one reset and modelChanged, also for equal values.
	void setModel(QList<QVariant> values);
	// Overwrites one row without any notification: bound views keep the old value until they
	// read again. Outside the rows it does nothing.
	void replace(int index, QVariant value);

signals:
	void modelChanged();

private:
	DECLARE_ABSTRACT_OBJECT
};
