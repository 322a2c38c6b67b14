#pragma once
#include <QString>
#include <QStringList>
#include <functional>

// Every module that keeps values for the whole run (the program-wide variables, the
// windows that live until the end, the services a test can replace) registers here how
// to put them back to the state a new run starts from. Running them all gives a fresh
// run without a new process: each test starts from it, whatever ran before.
namespace vl::reset {

// When a reset runs among the others. The windows go first, since taking one down may
// still touch the values of its modules; then the values; the services come last,
// so that nothing a window or a module does on its way back reaches a test's double.
enum class Stage { Windows = 0, Values = 1, Services = 2 };

// Registers `reset` under `name` (for messages) and answers its id. Registration is
// usually static, through Registration; a test may take its own out again.
int add(const QString& name, Stage stage, std::function<void()> reset);
void remove(int id);

// Runs every registered reset, stage by stage up to `last`, in registration order within a
// stage. A reset that throws does not stop the others; the names of those that did are
// answered. Up to Stage::Values, the services a test installed stay in place: a test can
// start a second run of the program inside its own.
QStringList resetAll(Stage last = Stage::Services);

// The names registered, in the order resetAll runs them.
QStringList names();

// A static registration: one per module, beside the values it resets.
class Registration {
public:
    Registration(const char* name, Stage stage, std::function<void()> reset)
    {
        add(QString::fromUtf8(name), stage, std::move(reset));
    }
};

// A value back to its default-constructed state: the default member initialisers of a
// module's state say what a new run starts from.
template <class T> void renew(T& value)
{
    value = T{};
}

} // namespace vl::reset
