#pragma once
#include "platform/error/VbError.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"

#include <QPointer>
#include <QString>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

namespace vl::ui {

// A control array: elements by index, not necessarily contiguous. Elements made
// with the window are its design elements; others are loaded at run time from the
// element of lowest index (same container and tab, geometry, font, caption and
// state, but invisible) and unloaded again, or all at once when the form unloads.
// Event handlers set on the array receive the element's index first. Asking for an
// element that is not loaded is error 340, never a crash.
template <class T> class ControlArray {
public:
    using Factory = std::function<std::unique_ptr<T>(int index)>;

    // Design elements made by `factory` at the given indices.
    ControlArray(const QString& name, Factory factory, std::initializer_list<int> designIndices) : name_(name)
    {
        for (int i : designIndices) {
            auto element = factory(i);
            element->setIndex(i);
            design_.insert(i);
            elements_.emplace(i, std::move(element));
        }
        attachToForm();
    }

    // Design elements of the usual kind, made in `container`.
    ControlArray(Container& container, const QString& name,
                 std::initializer_list<int> designIndices = {0}) requires
        std::constructible_from<T, Container&, const QString&>
        : ControlArray(
              name, [&container, name](int) { return std::make_unique<T>(container, name); }, designIndices)
    {
    }

    ~ControlArray()
    {
        if (form_)
            form_->removeUnloadSteps(this);
    }
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    const QString& Name() const { return name_; }

    T& operator()(int index) const { return element(index); }
    T& operator[](int index) const { return element(index); }
    bool exists(int index) const { return elements_.count(index) != 0; }
    int Count() const { return static_cast<int>(elements_.size()); }
    // The lowest and highest loaded index; 0 for an empty array.
    int LBound() const { return elements_.empty() ? 0 : elements_.begin()->first; }
    int UBound() const { return elements_.empty() ? 0 : elements_.rbegin()->first; }
    std::vector<int> indices() const
    {
        std::vector<int> out;
        out.reserve(elements_.size());
        for (const auto& e : elements_)
            out.push_back(e.first);
        return out;
    }

    // Loads element `index` at run time. Error 360 when it is loaded already, 340 for
    // an index outside 0 to 32767 or an array with nothing to copy.
    void Load(int index) requires std::constructible_from<T, LoadFrom, const T&>
    {
        if (index < 0 || index > 32767 || elements_.empty())
            raiseVbError(vberr::ControlArrayElementMissing);
        if (exists(index))
            raiseVbError(err::ObjectAlreadyLoaded, QStringLiteral("Object already loaded"));
        auto element = std::make_unique<T>(LoadFrom{}, *elements_.begin()->second);
        element->setIndex(index);
        T& e = *element;
        elements_.emplace(index, std::move(element));
        for (const auto& bind : binders_)
            bind(e);
        attachToForm();
    }

    // Unloads an element loaded at run time: error 340 when it is not loaded, 362
    // for a design element.
    void Unload(int index)
    {
        if (!exists(index))
            raiseVbError(vberr::ControlArrayElementMissing);
        if (design_.count(index))
            raiseVbError(err::CantUnloadDesignElement,
                         QStringLiteral("Can't unload controls created at design time"));
        elements_.erase(index);
    }

    // Drops every element loaded at run time (the form unloads).
    void unloadRuntimeElements()
    {
        for (auto it = elements_.begin(); it != elements_.end();)
            it = design_.count(it->first) ? std::next(it) : elements_.erase(it);
    }

    // Sets an event of every element, now and to come, to `handler(index, args...)`.
    template <class B, class... Args, class F> void on(std::function<void(Args...)> B::*event, F handler)
    {
        static_assert(std::is_base_of_v<B, T>, "the event belongs to another kind of control");
        auto bind = [event, handler](T& element) {
            const int index = element.Index();
            (element.*event) = [handler, index](Args... args) {
                handler(index, std::forward<Args>(args)...);
            };
        };
        for (auto& e : elements_)
            bind(*e.second);
        binders_.push_back(bind);
    }

    // Range over the loaded elements in index order.
    class iterator {
    public:
        using Inner = typename std::map<int, std::unique_ptr<T>>::const_iterator;
        explicit iterator(Inner it) : it_(it) {}
        T& operator*() const { return *it_->second; }
        iterator& operator++()
        {
            ++it_;
            return *this;
        }
        bool operator==(const iterator& o) const { return it_ == o.it_; }

    private:
        Inner it_;
    };
    iterator begin() const { return iterator(elements_.cbegin()); }
    iterator end() const { return iterator(elements_.cend()); }

private:
    T& element(int index) const
    {
        const auto it = elements_.find(index);
        if (it == elements_.end())
            raiseVbError(vberr::ControlArrayElementMissing);
        return *it->second;
    }

    void attachToForm()
    {
        if (form_ || elements_.empty())
            return;
        form_ = elements_.begin()->second->parentForm();
        if (form_)
            form_->addUnloadStep(this, [this] { unloadRuntimeElements(); });
    }

    QString name_;
    std::map<int, std::unique_ptr<T>> elements_;
    std::set<int> design_;
    std::vector<std::function<void(T&)>> binders_;
    QPointer<Form> form_;
};

} // namespace vl::ui
