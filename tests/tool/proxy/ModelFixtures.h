// Small fixtures for the list-model tests: row objects, a model checker and an ordered log of
// signals across several objects.
#pragma once

#include <QAbstractItemModel>
#include <QAbstractItemModelTester>
#include <QIdentityProxyModel>
#include <QObject>
#include <QStringList>
#include <utility>

namespace orvelle::test {

class ItemCore : public QObject {
	Q_OBJECT
public:
	explicit ItemCore(const QString &name = {}) {
		setObjectName(name);
	}
};

class OtherCore : public QObject {
	Q_OBJECT
};

// Aborts the run on any breach of the item-model contract while the model changes.
inline void checkModel(QAbstractItemModel *model) {
	new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Fatal, model);
}

// The tester also wants text in the display role, a widget-view rule; object and map rows carry
// their value for QML. This pass-through shows such values as their type name and forwards every
// change of the model as it came, so the tester still checks the model's own announcements.
class TextRoleAdaptor : public QIdentityProxyModel {
public:
	using QIdentityProxyModel::QIdentityProxyModel;
	QVariant data(const QModelIndex &index, int role) const override {
		const QVariant value = QIdentityProxyModel::data(index, role);
		if (role != Qt::DisplayRole || !value.isValid() || value.canConvert<QString>()) return value;
		return QString::fromLatin1(value.metaType().name());
	}
};

inline void checkObjectModel(QAbstractItemModel *model) {
	auto *adaptor = new TextRoleAdaptor(model);
	adaptor->setSourceModel(model);
	checkModel(adaptor);
}

class SignalLog {
public:
	template <class Sender, class Signal> void watch(Sender *sender, Signal signal, const QString &name) {
		QObject::connect(sender, signal, &mContext, [this, name](auto &&...) { mEntries << name; });
	}

	// Row changes as "inserted 2-3", "removed 0-0", "reset", "layout" at the moment they are
	// announced (the model's own connections run before any observer's on the final signal),
	// and "changed 1-3".
	void watchRows(QAbstractItemModel *model) {
		QObject::connect(model, &QAbstractItemModel::rowsAboutToBeInserted, &mContext,
						 [this](const QModelIndex &, int first, int last) {
							 mEntries << QString("inserted %1-%2").arg(first).arg(last);
						 });
		QObject::connect(model, &QAbstractItemModel::rowsAboutToBeRemoved, &mContext,
						 [this](const QModelIndex &, int first, int last) {
							 mEntries << QString("removed %1-%2").arg(first).arg(last);
						 });
		QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, &mContext, [this] { mEntries << "reset"; });
		QObject::connect(model, &QAbstractItemModel::layoutAboutToBeChanged, &mContext,
						 [this] { mEntries << "layout"; });
		QObject::connect(model, &QAbstractItemModel::dataChanged, &mContext,
						 [this](const QModelIndex &from, const QModelIndex &to) {
							 mEntries << QString("changed %1-%2").arg(from.row()).arg(to.row());
						 });
	}

	QStringList take() {
		return std::exchange(mEntries, {});
	}

private:
	QStringList mEntries;
	QObject mContext;
};

} // namespace orvelle::test
