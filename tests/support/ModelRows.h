// Reads a list model's rows as QML does: each row hands out a new handle (role 0 unless said),
// owned by the reader, which turns it into one text per row.
#pragma once

#include <QAbstractItemModel>
#include <QStringList>
#include <memory>

namespace orvelle::test {

template <class Gui, class Read> QStringList readRows(const QAbstractItemModel &model, Read read, int role = 0) {
	QStringList result;
	for (int row = 0; row < model.rowCount(); ++row) {
		const std::unique_ptr<Gui> handle(model.data(model.index(row, 0), role).template value<Gui *>());
		result << read(handle.get());
	}
	return result;
}

} // namespace orvelle::test
