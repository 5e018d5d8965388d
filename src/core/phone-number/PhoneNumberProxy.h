// The QML model of the countries for phone-number entry ("PhoneNumberProxy"): its own list of
// dial plans, sorted by country name (code units, no collation), filtered by a literal text
// found in the name or the calling code ("*" and "" keep every row).
#pragma once

#include "PhoneNumberList.h"
#include "tool/AbstractObject.h"
#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

class PhoneNumberProxy : public LimitProxy, public AbstractObject {
	Q_OBJECT
public:
	class SortFilterList : public SortFilterProxy {
	public:
		explicit SortFilterList(QAbstractItemModel *list);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
	};

	explicit PhoneNumberProxy(QObject *parent = nullptr);
	~PhoneNumberProxy() override;

	// The shown row of the first country, in the factory's order, with exactly that code; -1 when
	// there is none, when the filter hides it, or before the list arrived.
	Q_INVOKABLE int findIndexByCountryCallingCode(QString countryCallingCode) const;

private:
	QSharedPointer<PhoneNumberList> mList;
	DECLARE_ABSTRACT_OBJECT
};
