#pragma once

#include <QString>

#include <optional>
#include <utility>

namespace Tessaro {

// The message of something that went wrong, carried back to the one place that shows it.
struct Failure
{
    QString message;
};

// A value, or the message that says why there is none.
template <typename T>
class [[nodiscard]] Expected
{
public:
    Expected(T value) : m_value(std::move(value)) {}
    Expected(Failure failure) : m_error(std::move(failure.message)) {}

    bool hasValue() const { return m_value.has_value(); }
    explicit operator bool() const { return hasValue(); }

    const T &value() const & { return *m_value; }
    T &value() & { return *m_value; }
    T &&value() && { return std::move(*m_value); }
    const T &operator*() const & { return *m_value; }
    const T *operator->() const { return &*m_value; }

    const QString &error() const { return m_error; }

private:
    std::optional<T> m_value;
    QString m_error;
};

// What an action that yields nothing leaves behind: nothing when it worked, else its failure.
// Read at a call site as "if (const MaybeFailure failure = save(...)) show(failure->message)".
using MaybeFailure = std::optional<Failure>;

} // namespace Tessaro
