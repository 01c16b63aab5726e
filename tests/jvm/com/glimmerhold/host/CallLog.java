// Every call the game makes into this test host, with its arguments and the thread it came on.
package com.glimmerhold.host;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

public final class CallLog {
    public static final class Call {
        public final String method;
        public final List<Object> args;
        public final String thread;

        Call(String method, Object[] args) {
            this.method = method;
            this.args = Arrays.asList(args);
            this.thread = Thread.currentThread().getName();
        }

        @Override
        public String toString() {
            return method + args + "@" + thread;
        }
    }

    private static final List<Call> calls = new ArrayList<>();

    private CallLog() {}

    static synchronized void record(String method, Object... args) {
        calls.add(new Call(method, args));
    }

    // The calls since the last take, oldest first.
    public static synchronized List<Call> take() {
        List<Call> out = new ArrayList<>(calls);
        calls.clear();
        return out;
    }
}
