// The QML view of the application's account list ("AccountProxy"): the accounts sorted by
// identity and filtered by a text, with the default account, whether any account exists and
// whether the list has loaded once. Every proxy shows the one list of the application; the first
// proxy made before the application has a list makes it.
#pragma once

#include "tool/proxy/LimitProxy.h"
#include "tool/proxy/SortFilterProxy.h"

#include <QSharedPointer>

class AccountCore;
class AccountGui;
class AccountList;

class AccountProxy : public LimitProxy {
	Q_OBJECT
	Q_PROPERTY(AccountGui *defaultAccount READ getDefaultAccount NOTIFY defaultAccountChanged)
	Q_PROPERTY(bool haveAccount READ getHaveAccount NOTIFY haveAccountChanged)
	Q_PROPERTY(bool isInitialized READ isInitialized NOTIFY initializedChanged)
public:
	// Identities containing the filter text, as a literal and in any letter case ("*" or an empty
	// text: all), in code-unit order (upper case first).
	class SortFilterList : public SortFilterProxy {
	public:
		SortFilterList(QAbstractItemModel *list, Qt::SortOrder order);
		bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
		bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

	private:
		QString identityAt(int row) const;
	};

	explicit AccountProxy(QObject *parent = nullptr);

	// An account list is shown through a new SortFilterList; the proxy follows its flags and
	// default account.
	void setSourceModel(QAbstractItemModel *model) override;

	// Never null: a handle whose core is null while there is no default account.
	AccountGui *getDefaultAccount();
	void resetDefaultAccount();
	bool getHaveAccount() const;
	bool isInitialized() const;
	void setInitialized(bool initialized);
	// The list's first row (its order, not this view's); null without one.
	Q_INVOKABLE AccountGui *firstAccount();

signals:
	void defaultAccountChanged();
	void haveAccountChanged();
	void initializedChanged();

private:
	AccountList *list() const;

	bool mInitialized = false;
	QSharedPointer<AccountList> mList;
	QSharedPointer<AccountCore> mDefaultAccount;
};
