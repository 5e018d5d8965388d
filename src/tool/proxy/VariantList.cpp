#include "VariantList.h"

DEFINE_ABSTRACT_OBJECT(VariantList)

VariantList::VariantList(QObject *parent) : AbstractListProxy<QVariant>(parent) {
}

VariantList::VariantList(QList<QVariant> values, QObject *parent) : VariantList(parent) {
	setModel(std::move(values));
}

QList<QVariant> VariantList::getModel() const {
	return mRows;
}

void VariantList::setModel(QList<QVariant> values) {
	resetData(std::move(values));
	emit modelChanged();
}

void VariantList::replace(int index, QVariant value) {
	if (index < 0 || index >= mRows.size()) return;
	mRows[index] = std::move(value);
}
