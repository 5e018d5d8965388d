/*
 * Chains a country list, a filtering and sorting layer and the limiting proxy that QML reads.
 * Filter and sort fetch a row's number through one helper, which yields null for a foreign model.
 * The lookup by calling code runs the other way: it searches the unfiltered list and then maps the
 * hit to the layer's row.
 */
#include "PhoneNumberProxy.h"

#include <QRegularExpression>

DEFINE_ABSTRACT_OBJECT(PhoneNumberProxy)

namespace {
QSharedPointer<PhoneNumber> numberAt(const QAbstractItemModel *model, int row) {
	const auto *list = qobject_cast<const PhoneNumberList *>(model);
	return list ? list->getAt<PhoneNumber>(row) : nullptr;
}
} // namespace

PhoneNumberProxy::SortFilterList::SortFilterList(QAbstractItemModel *list) : SortFilterProxy(list, Qt::AscendingOrder) {
}

bool PhoneNumberProxy::SortFilterList::filterAcceptsRow(int sourceRow, const QModelIndex &) const {
	const QString filter = getFilterText();
	if (filter.isEmpty() || filter == QLatin1String("*")) return true;
	const auto number = numberAt(sourceModel(), sourceRow);
	if (!number) return false;
	// Escaping keeps the typed text literal: "+3" would otherwise be an invalid pattern, and "."
	// would match nearly any character.
	const QRegularExpression search(QRegularExpression::escape(filter),
	                                QRegularExpression::CaseInsensitiveOption |
	                                    QRegularExpression::UseUnicodePropertiesOption);
	return number->getCountry().contains(search) || number->getCountryCallingCode().contains(search);
}

bool PhoneNumberProxy::SortFilterList::lessThan(const QModelIndex &left, const QModelIndex &right) const {
	const auto a = numberAt(sourceModel(), left.row());
	const auto b = numberAt(sourceModel(), right.row());
	// A missing number makes the comparison false in both directions, so such a row counts as
	// equal to the others.
	return a && b && a->getCountry() < b->getCountry();
}

PhoneNumberProxy::PhoneNumberProxy(QObject *parent) : LimitProxy(parent), mList(PhoneNumberList::create()) {
	setSourceModels(new SortFilterList(mList.get()));
}

PhoneNumberProxy::~PhoneNumberProxy() {
	// The inner proxy is a child of the list, which may outlive this proxy by a deferred deletion.
	setSourceModels(nullptr);
}

int PhoneNumberProxy::findIndexByCountryCallingCode(QString countryCallingCode) const {
	auto *inner = getInner();
	auto *list = inner ? qobject_cast<PhoneNumberList *>(inner->sourceModel()) : nullptr;
	if (!list || countryCallingCode.isEmpty()) return -1;
	const auto numbers = list->getSharedList<PhoneNumber>();
	for (int row = 0; row < numbers.size(); ++row) {
		if (!numbers.at(row) || numbers.at(row)->getCountryCallingCode() != countryCallingCode) continue;
		// The search ends at the first match, shown or not: for a hidden row mapFromSource gives
		// an invalid index, whose row is -1.
		return inner->mapFromSource(list->index(row, 0)).row();
	}
	return -1;
}
