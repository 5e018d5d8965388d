// What each word of a split command line is to the program it starts: the launchers before it
// (env, nohup, sudo… with their options, assignments and operands), the program itself, and for a
// POSIX shell its options and the "-c" script, which takes further words as its own parameters.
// Each launcher is one row of a table, its options read the way the program reads its own line.
// Where a reading could go two ways, the word is taken for the one that chooses more. What any
// other program makes of its arguments is its own: a value reaches it only as text (CommandValue).
#pragma once

#include <QList>
#include <QStringList>

class CommandShape {
public:
	enum class Role {
		// The first word.
		Program,
		// A word that chooses what runs or how: a launcher, its options and operands, the program
		// it starts, a shell's options, the script file a shell reads.
		Launch,
		// The script of a POSIX shell's "-c": the shell takes further words as its own parameters.
		Script,
		// An argument of the program.
		Argument,
	};

	explicit CommandShape(const QStringList &words);

	Role roleOf(qsizetype index) const;
	// The index of the POSIX shell's script; -1 when there is none.
	qsizetype scriptIndex() const;
	// The index of the program the launchers start (0 without launchers).
	qsizetype programIndex() const;

private:
	QList<Role> mRoles;
	qsizetype mScript = -1;
	qsizetype mProgram = 0;
};
